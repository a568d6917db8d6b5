<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Attendance</name>
    <message>
        <source>Không được đăng ký người dùng</source>
        <translation>Staff member not registered</translation>
    </message>
    <message>
        <source>Không được đăng ký người dùng.</source>
        <translation>Staff member not registered.</translation>
    </message>
    <message>
        <source>làm việc Ghi Danh Được.</source>
        <translation>Clocked in.</translation>
    </message>
    <message>
        <source>đăng ký Lam viec xong</source>
        <translation>Clocked out</translation>
    </message>
    <message>
        <source>Không được đăng ký - </source>
        <translation>Not registered - </translation>
    </message>
</context>
<context>
    <name>BackupBanner</name>
    <message>
        <source>Đã xem</source>
        <translation>Seen</translation>
    </message>
    <message>
        <source>Đang sao lưu dữ liệu...</source>
        <translation>Backing up the data...</translation>
    </message>
</context>
<context>
    <name>BackupScheduler</name>
    <message>
        <source>Bản sao lưu %1 không đạt kiểm tra: %2</source>
        <translation>The backup %1 failed its check: %2</translation>
    </message>
    <message>
        <source>Không sao lưu được dữ liệu: %1</source>
        <translation>The data could not be backed up: %1</translation>
    </message>
</context>
<context>
    <name>BillPrinter</name>
    <message>
        <source>Số    Giá     Số tiền</source>
        <translation>Qty   Price   Amount</translation>
    </message>
    <message>
        <source>Số            Số tiền</source>
        <translation>Qty           Amount</translation>
    </message>
    <message>
        <source>Tên sản phẩm</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Tên</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Giảm giá : </source>
        <translation>Discount : </translation>
    </message>
    <message>
        <source>Sub Total: </source>
        <translation>Sub Total: </translation>
    </message>
    <message>
        <source>tổng tiền : </source>
        <translation>Total : </translation>
    </message>
    <message>
        <source>thời điểm bán : </source>
        <translation>Sold at : </translation>
    </message>
    <message>
        <source>Mang về </source>
        <translation>Takeaway </translation>
    </message>
    <message>
        <source>Lỗi nhận In.</source>
        <translation>Receipt print error.</translation>
    </message>
    <message>
        <source>&lt; hóa đơn &gt;</source>
        <translation>&lt; Bill &gt;</translation>
    </message>
</context>
<context>
    <name>BusinessDay</name>
    <message>
        <source>%1일로 매출일이 변경되었습니다. 변경된 매출일자가 올바르지 않으면 취소버튼을 눌러시고 프로그램 종료후 컴퓨터 시계를 확인하여주십시요.</source>
        <translation>The business date has changed to %1. If this date is wrong, press Cancel, close the program and check the computer clock.</translation>
    </message>
</context>
<context>
    <name>CashCheck</name>
    <message>
        <source> Lịch sử bán hàng </source>
        <translation> Sales history </translation>
    </message>
    <message>
        <source>Chi tiết bán hàng </source>
        <translation>Sales detail </translation>
    </message>
    <message>
        <source>Tóm tắt bán hàng </source>
        <translation>Sales summary </translation>
    </message>
    <message>
        <source>Số lượng sản phẩm</source>
        <translation>Product quantities</translation>
    </message>
    <message>
        <source>Người tính tiền</source>
        <translation>Cashiers</translation>
    </message>
    <message>
        <source>Loại sản phẩm </source>
        <translation>Product categories </translation>
    </message>
    <message>
        <source>Thời gian bán hàng</source>
        <translation>Sales by hour</translation>
    </message>
    <message>
        <source>lựa chọn.</source>
        <translation>Choose a report.</translation>
    </message>
    <message>
        <source>PosNO : </source>
        <translation>PosNO : </translation>
    </message>
    <message>
        <source>Có bất kỳ lỗi : </source>
        <translation>An error occurred : </translation>
    </message>
    <message>
        <source>Tiền chuẩn bị</source>
        <translation>Opening float</translation>
    </message>
    <message>
        <source>trung bình</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>người Giá trung bình</source>
        <translation>Average per guest</translation>
    </message>
    <message>
        <source>tiền mặt Thay đổi</source>
        <translation>Cash in drawer</translation>
    </message>
    <message>
        <source>Phiếu Số lượng</source>
        <translation>Vouchers sold</translation>
    </message>
    <message>
        <source>Tổng số tiền</source>
        <translation>Sales total</translation>
    </message>
    <message>
        <source>-Giảm giá</source>
        <translation>-Discount</translation>
    </message>
    <message>
        <source>-Giảm giá </source>
        <translation>-Other discount</translation>
    </message>
    <message>
        <source>Tổng giảm giá</source>
        <translation>Total discount</translation>
    </message>
    <message>
        <source>Số tiền trước thuế </source>
        <translation>Amount before tax </translation>
    </message>
    <message>
        <source>Số tiền sau thuế</source>
        <translation>Tax</translation>
    </message>
    <message>
        <source>Tổng số đơn hàng</source>
        <translation>Net sales</translation>
    </message>
    <message>
        <source>đăng ký thay đổi</source>
        <translation>Registered cash</translation>
    </message>
    <message>
        <source>POS Thay đổi</source>
        <translation>POS cash</translation>
    </message>
    <message>
        <source>tiền dư thừa/ thiếu</source>
        <translation>Over / short</translation>
    </message>
    <message>
        <source>tiền mặt</source>
        <translation>Cash</translation>
    </message>
    <message>
        <source>Thẻ Card</source>
        <translation>Card</translation>
    </message>
    <message>
        <source>Phiếu quà tặng</source>
        <translation>Voucher</translation>
    </message>
    <message>
        <source>Chấn thương</source>
        <translation>On account</translation>
    </message>
    <message>
        <source>hủy</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>tiền mặt trở lại</source>
        <translation>Cash refunds</translation>
    </message>
    <message>
        <source>thẻ trở lại</source>
        <translation>Card refunds</translation>
    </message>
    <message>
        <source>==Tổng Phân loại==</source>
        <translation>== Category total ==</translation>
    </message>
    <message>
        <source>T o t a l</source>
        <translation>T o t a l</translation>
    </message>
    <message>
        <source>tổng Bán hàng</source>
        <translation>Net sales</translation>
    </message>
    <message>
        <source>tiền Chuẩn bị</source>
        <translation>Opening float</translation>
    </message>
    <message>
        <source>Trung bình </source>
        <translation>Average </translation>
    </message>
    <message>
        <source>người trung bình</source>
        <translation>Average per guest</translation>
    </message>
    <message>
        <source>Tổng Giảm giá</source>
        <translation>Total discount</translation>
    </message>
    <message>
        <source>Phí dịch vụ</source>
        <translation>Service charge</translation>
    </message>
    <message>
        <source>Tổng số đơn hàng </source>
        <translation>Net sales </translation>
    </message>
    <message>
        <source>Thời gian</source>
        <translation>Hour</translation>
    </message>
    <message>
        <source>Số người</source>
        <translation>Guests</translation>
    </message>
    <message>
        <source>Số tiền</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>tên phân biệt</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Số</source>
        <translation>Qty</translation>
    </message>
</context>
<context>
    <name>CashDrawer</name>
    <message>
        <source>không có quyền.</source>
        <translation>No permission.</translation>
    </message>
</context>
<context>
    <name>CashInOut</name>
    <message>
        <source>Có bất kỳ lỗi : </source>
        <translation>An error occurred : </translation>
    </message>
    <message>
        <source>Xin vui lòng đăng ký một tài khoản.</source>
        <translation>Please register an account.</translation>
    </message>
    <message>
        <source>Xin vui lòng nhập số tiền và chọn tài khoản.</source>
        <translation>Please enter the amount and choose an account.</translation>
    </message>
    <message>
        <source>Chọn tài khoản</source>
        <translation>Choose an account</translation>
    </message>
    <message>
        <source>nhập số tiền</source>
        <translation>Enter the amount</translation>
    </message>
    <message>
        <source>Có bất kỳ lỗi</source>
        <translation>An error occurred</translation>
    </message>
    <message>
        <source>Có bất kỳ lỗi, thực hiện đã bị hủy. : </source>
        <translation>An error occurred, nothing was saved. : </translation>
    </message>
    <message>
        <source>Đã được nhập.</source>
        <translation>Saved.</translation>
    </message>
    <message>
        <source>Rút / gửi Lịch sử </source>
        <translation>Cash in / out history </translation>
    </message>
    <message>
        <source>tên phân biệt</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Số tiền</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Số lượng</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>tiền gửi</source>
        <translation>Cash in</translation>
    </message>
    <message>
        <source>tiền rút</source>
        <translation>Cash out</translation>
    </message>
    <message>
        <source>Tính lượng</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Chọn để xóa</source>
        <translation>Choose the entry to delete</translation>
    </message>
    <message>
        <source>bạn muốn xóa?</source>
        <translation>Do you want to delete it?</translation>
    </message>
    <message>
        <source>Đã bị xóa.</source>
        <translation>Deleted.</translation>
    </message>
    <message>
        <source>Tài khoản đã nhập mã</source>
        <translation>Enter the account code</translation>
    </message>
    <message>
        <source>Nhập tên tài khoản</source>
        <translation>Enter the account name</translation>
    </message>
    <message>
        <source>Nhập loại tài khoản</source>
        <translation>Choose money in or money out</translation>
    </message>
    <message>
        <source>Mã không thể được sử dụng</source>
        <translation>This code cannot be used</translation>
    </message>
    <message>
        <source>Để xóa chọn.</source>
        <translation>Choose what to delete.</translation>
    </message>
    <message>
        <source>Mã không thể được sử dụng.</source>
        <translation>This code cannot be used.</translation>
    </message>
</context>
<context>
    <name>CatalogLookups</name>
    <message>
        <source>좌석외</source>
        <translation>No table</translation>
    </message>
</context>
<context>
    <name>CodeTableScreen</name>
    <message>
        <source>Lưu</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Xóa</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Đóng</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Mã kế tiếp</source>
        <translation>Next code</translation>
    </message>
    <message>
        <source>Mã</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Tên</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>CodeTables</name>
    <message>
        <source>등록되었습니다.</source>
        <translation>Saved.</translation>
    </message>
    <message>
        <source>등록중 오류 : </source>
        <translation>Error while saving: </translation>
    </message>
    <message>
        <source> 삭제할 자료를 선택하십시요.</source>
        <translation>Choose the line to delete.</translation>
    </message>
    <message>
        <source>를(을) 삭제하시겠습니까?</source>
        <translation>Delete this line?</translation>
    </message>
    <message>
        <source>삭제할 자료가 올바르지 않습니다. 재조회 하신후 삭제하십시요.</source>
        <translation>The line to delete is no longer valid. Check the list again, then delete.</translation>
    </message>
    <message>
        <source>삭제되었습니다.</source>
        <translation>Deleted.</translation>
    </message>
    <message>
        <source>삭제중 오류 : </source>
        <translation>Error while deleting: </translation>
    </message>
    <message>
        <source>금액을 입력하십시요</source>
        <translation>Enter the amount</translation>
    </message>
    <message>
        <source>포스그룹을 입력하십시요</source>
        <translation>Enter the POS group</translation>
    </message>
    <message>
        <source>취소코드를 입력하십시요</source>
        <translation>Enter the cancel code</translation>
    </message>
    <message>
        <source>코드를 입력하십시요</source>
        <translation>Enter the code</translation>
    </message>
    <message>
        <source>가격명을 입력하십시요</source>
        <translation>Enter the price name</translation>
    </message>
    <message>
        <source>취소명을 입력하십시요</source>
        <translation>Enter the cancel reason</translation>
    </message>
    <message>
        <source>상품권명을 입력하십시요</source>
        <translation>Enter the voucher name</translation>
    </message>
</context>
<context>
    <name>CoinChanger</name>
    <message>
        <source>동전반환기(VctCoinStdJo) 모듈이 없습니다. 사용할 수 없습니다</source>
        <translation>The coin changer module (VctCoinStdJo) is missing. It cannot be used</translation>
    </message>
    <message>
        <source>동전반환기를 오픈하지 못하여 사용하지 못할 수 있습니다.</source>
        <translation>The coin changer could not be opened and may not work.</translation>
    </message>
    <message>
        <source> 원 부족</source>
        <translation> short</translation>
    </message>
</context>
<context>
    <name>ConnectionWatch</name>
    <message>
        <source>Không kết nối được với cơ sở dữ liệu.</source>
        <translation>The database cannot be reached.</translation>
    </message>
    <message>
        <source>Đơn hàng vẫn được giữ trên màn hình. Máy sẽ tự kết nối lại khi cơ sở dữ liệu hoạt động trở lại.</source>
        <translation>The order stays on the screen. The till reconnects by itself when the database is back.</translation>
    </message>
    <message>
        <source>Trong lúc mất kết nối, một máy khác đã dùng số máy %1.</source>
        <translation>While the connection was lost, another till took terminal number %1.</translation>
    </message>
    <message>
        <source>Máy này không lưu được gì cho đến khi số máy được trả lại.</source>
        <translation>This till cannot store anything until the number is free again.</translation>
    </message>
    <message>
        <source>Mất kết nối cơ sở dữ liệu – đang thử kết nối lại…</source>
        <translation>Database connection lost – reconnecting…</translation>
    </message>
    <message>
        <source>Số máy %1 đang được máy khác dùng – chưa lưu được.</source>
        <translation>Terminal number %1 is used by another till – nothing can be stored.</translation>
    </message>
</context>
<context>
    <name>CouponKeys</name>
    <message>
        <source>Phiếu %1</source>
        <translation>Coupon %1</translation>
    </message>
</context>
<context>
    <name>Coupons</name>
    <message>
        <source>면세</source>
        <translation>Tax free</translation>
    </message>
    <message>
        <source>  được đăng ký</source>
        <translation>  registered</translation>
    </message>
    <message>
        <source>Không được đăng ký.</source>
        <translation>Not registered.</translation>
    </message>
    <message>
        <source>Không được đăng ký : </source>
        <translation>Not registered : </translation>
    </message>
</context>
<context>
    <name>DayClose</name>
    <message>
        <source>Bây giờ, nhập số tiền số tiền tiền mặt  hiện tại Nhấn nút tra cứu</source>
        <translation>Now enter the cash in the drawer and press Look up</translation>
    </message>
    <message>
        <source>Bởi vì được đóng không có thể được bán .</source>
        <translation>The day is closed: nothing can be sold.</translation>
    </message>
    <message>
        <source>Bán hàng kết thúc</source>
        <translation>Sales close</translation>
    </message>
    <message>
        <source>tên phân biệt</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Số</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Số tiền</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Chuẩn bị tiền</source>
        <translation>Opening float</translation>
    </message>
    <message>
        <source>tiền mặt</source>
        <translation>Cash</translation>
    </message>
    <message>
        <source>Thẻ tín dụng</source>
        <translation>Card</translation>
    </message>
    <message>
        <source>Phiếu quà tặng</source>
        <translation>Vouchers</translation>
    </message>
    <message>
        <source>P O I N T</source>
        <translation>P O I N T</translation>
    </message>
    <message>
        <source>Chấn thương</source>
        <translation>On account</translation>
    </message>
    <message>
        <source>Giảm giá</source>
        <translation>Discount</translation>
    </message>
    <message>
        <source>hoàn trả</source>
        <translation>Change paid back</translation>
    </message>
    <message>
        <source>gửi</source>
        <translation>Cash in</translation>
    </message>
    <message>
        <source>rút</source>
        <translation>Cash out</translation>
    </message>
    <message>
        <source>tổng số tiền</source>
        <translation>Expected cash</translation>
    </message>
    <message>
        <source>Tiền đếm được</source>
        <translation>Cash counted</translation>
    </message>
    <message>
        <source>Chênh lệch</source>
        <translation>Over/short</translation>
    </message>
    <message>
        <source>Có bất kỳ lỗi : </source>
        <translation>An error occurred : </translation>
    </message>
    <message>
        <source>Còn %1 đơn hàng (bàn) chưa thanh toán.</source>
        <translation>%1 order(s) (tables) are still open.</translation>
    </message>
    <message>
        <source>Các đơn này không tính vào doanh thu và vẫn được giữ lại. Vẫn kết thúc ngày?</source>
        <translation>They are not sales and stay open. Close the day anyway?</translation>
    </message>
    <message>
        <source>Có bất kỳ lỗi, thực hiện đã bị hủy. :</source>
        <translation>An error occurred, nothing was done. :</translation>
    </message>
    <message>
        <source>Được bán giải quyết</source>
        <translation>The sales are settled.</translation>
    </message>
    <message>
        <source>Có bất kỳ lỗi, thực hiện đã bị hủy.</source>
        <translation>An error occurred, nothing was done.</translation>
    </message>
    <message>
        <source>Hạn chót hủy bỏ có chắc chắn?</source>
        <translation>Cancel the day close?</translation>
    </message>
    <message>
        <source>Có bất kỳ lỗi, thực hiện đã bị hủy.:</source>
        <translation>An error occurred, nothing was done.:</translation>
    </message>
    <message>
        <source>Hạn chót đã bị hủy.</source>
        <translation>The day close is cancelled.</translation>
    </message>
</context>
<context>
    <name>DeviceTables</name>
    <message>
        <source>영수증프린터</source>
        <translation>Receipt printer</translation>
    </message>
    <message>
        <source>고객표시장치</source>
        <translation>Customer display</translation>
    </message>
    <message>
        <source>카드단말기</source>
        <translation>Card terminal</translation>
    </message>
    <message>
        <source>CALL-ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>무선단말기</source>
        <translation>Handheld terminal</translation>
    </message>
    <message>
        <source>라벨프린터</source>
        <translation>Label printer</translation>
    </message>
    <message>
        <source>시리얼리더기</source>
        <translation>Serial reader</translation>
    </message>
    <message>
        <source>저울</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>호출벨</source>
        <translation>Pager bell</translation>
    </message>
    <message>
        <source>동전계수기</source>
        <translation>Coin counter</translation>
    </message>
    <message>
        <source>Prt-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prt-2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prt-3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prt-4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prt-5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prt-6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>영수증</source>
        <translation>Receipt</translation>
    </message>
    <message>
        <source>고객표시</source>
        <translation>Customer display</translation>
    </message>
    <message>
        <source>카드단말</source>
        <translation>Card terminal</translation>
    </message>
    <message>
        <source>CALLID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>무선단말</source>
        <translation>Handheld</translation>
    </message>
    <message>
        <source>9600BPS-STP/SRP계열</source>
        <translation>9600BPS-STP/SRP series</translation>
    </message>
    <message>
        <source>115200-EPSON/ELLIX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9600-WRP(와이즈)</source>
        <translation>9600-WRP (Wise)</translation>
    </message>
    <message>
        <source>KCP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call-1ch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call-2ch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*SRP350*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CallStar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>시스콜호출벨</source>
        <translation>Syscall pager</translation>
    </message>
    <message>
        <source>링크맨호출벨</source>
        <translation>Linkman pager</translation>
    </message>
    <message>
        <source>LEETEK호출벨</source>
        <translation>LEETEK pager</translation>
    </message>
    <message>
        <source>특별-1</source>
        <translation>Special-1</translation>
    </message>
    <message>
        <source>특별-2</source>
        <translation>Special-2</translation>
    </message>
    <message>
        <source>특별-3</source>
        <translation>Special-3</translation>
    </message>
    <message>
        <source>특별-4</source>
        <translation>Special-4</translation>
    </message>
    <message>
        <source>특별-5</source>
        <translation>Special-5</translation>
    </message>
    <message>
        <source>WTP-100 (세우)</source>
        <translation>WTP-100 (Sewoo)</translation>
    </message>
    <message>
        <source>WRP-100 (와이즈)</source>
        <translation>WRP-100 (Wise)</translation>
    </message>
    <message>
        <source>POVI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>115200BPS-EPSON/ELLIX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KM-1000/P-100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>38400BPS-KS(7800i)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*SRP-350*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KOCES-T5500</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>38400BPS-패드연동</source>
        <translation>38400BPS-signature pad</translation>
    </message>
    <message>
        <source>글라디우스</source>
        <translation>Gladius</translation>
    </message>
    <message>
        <source>2라인</source>
        <translation>2 lines</translation>
    </message>
    <message>
        <source>1라인</source>
        <translation>1 line</translation>
    </message>
    <message>
        <source>NNP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOSHIBA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NNP1500</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VPS-9900</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WISE-200</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSR-1200</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>도시바ST-71</source>
        <translation>Toshiba ST-71</translation>
    </message>
    <message>
        <source>도시바ST-A10</source>
        <translation>Toshiba ST-A10</translation>
    </message>
    <message>
        <source>시리얼장치(+CR)</source>
        <translation>Serial device (+CR)</translation>
    </message>
    <message>
        <source>vô điều kiện</source>
        <translation>Always</translation>
    </message>
    <message>
        <source>câu hỏi sau khi in</source>
        <translation>Ask before printing</translation>
    </message>
    <message>
        <source>không In</source>
        <translation>Do not print</translation>
    </message>
    <message>
        <source>Tiền mặt, ngoại trừ</source>
        <translation>All but cash</translation>
    </message>
    <message>
        <source>Chỉ trả tiền mặt</source>
        <translation>Cash only</translation>
    </message>
    <message>
        <source>자동입력</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>개점시입력</source>
        <translation>At day open</translation>
    </message>
    <message>
        <source>수동입력</source>
        <translation>By hand</translation>
    </message>
    <message>
        <source>반올림</source>
        <translation>Round</translation>
    </message>
    <message>
        <source>절사</source>
        <translation>Cut off</translation>
    </message>
    <message>
        <source>적용안함</source>
        <translation>Not applied</translation>
    </message>
    <message>
        <source>포함</source>
        <translation>Included</translation>
    </message>
    <message>
        <source>별도</source>
        <translation>Added</translation>
    </message>
    <message>
        <source>디자인메뉴</source>
        <translation>Designed menu</translation>
    </message>
    <message>
        <source>각메뉴별    색상지정</source>
        <translation>Colour per item</translation>
    </message>
    <message>
        <source>메뉴구분별색상지정</source>
        <translation>Colour per group</translation>
    </message>
    <message>
        <source>주문별 인쇄</source>
        <translation>Print per order</translation>
    </message>
    <message>
        <source>메뉴별 인쇄</source>
        <translation>Print per item</translation>
    </message>
    <message>
        <source>개별메뉴 낱장</source>
        <translation>One sheet per item</translation>
    </message>
    <message>
        <source>흰색</source>
        <translation>White</translation>
    </message>
    <message>
        <source>검정색</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>파란색</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>사용안함</source>
        <translation>Not used</translation>
    </message>
    <message>
        <source>미사용</source>
        <translation>Unused</translation>
    </message>
</context>
<context>
    <name>Discounts</name>
    <message>
        <source>không có quyền.</source>
        <translation>No permission.</translation>
    </message>
    <message>
        <source>Không có sản phẩm được lựa chọn.</source>
        <translation>No item is selected.</translation>
    </message>
    <message>
        <source>Không  được sản phẩm</source>
        <translation>No item</translation>
    </message>
    <message>
        <source>DC %Xin vui lòng nhập</source>
        <translation>Enter the discount %</translation>
    </message>
    <message>
        <source>100 dưới cùngXin vui lòng nhập</source>
        <translation>Enter a number below 100</translation>
    </message>
    <message>
        <source>Xin vui lòng nhập</source>
        <translation>Please enter</translation>
    </message>
    <message>
        <source>Vui lòng nhập giảm giá%</source>
        <translation>Enter the discount %</translation>
    </message>
    <message>
        <source>Đã được xử lý.</source>
        <translation>Done.</translation>
    </message>
    <message>
        <source>중량메뉴는 단가변경되지않습니다.</source>
        <translation>The unit price of a weighed item cannot be changed.</translation>
    </message>
    <message>
        <source>Tất cả(</source>
        <translation>All(</translation>
    </message>
</context>
<context>
    <name>DualMonitorSettings</name>
    <message>
        <source>먼저 입력란을 하나 선택하십시요.</source>
        <translation>Select an input box first.</translation>
    </message>
    <message>
        <source>미디어 읽기오류(지원하지않는 파일일 수 있습니다.)</source>
        <translation>Media read error (the file may not be supported).</translation>
    </message>
    <message>
        <source>플래쉬 파일또는 MediaPlayer지원 파일</source>
        <translation>Choose a picture or a movie the player supports.</translation>
    </message>
    <message>
        <source>Không ghi được tệp %1. Thiết lập chưa được lưu.</source>
        <translation>Cannot write the file %1. The settings were not saved.</translation>
    </message>
</context>
<context>
    <name>FunctionCatalogue</name>
    <message>
        <source>쿠폰설정</source>
        <translation>Coupons</translation>
    </message>
    <message>
        <source>Thiết lập phiếu giảm giá</source>
        <translation>Coupons</translation>
    </message>
    <message>
        <source>좌석설정</source>
        <translation>Seats</translation>
    </message>
    <message>
        <source>Thiết lập chỗ ngồi</source>
        <translation>Seats</translation>
    </message>
    <message>
        <source>오픈단가코드</source>
        <translation>Open price codes</translation>
    </message>
    <message>
        <source>Mã giá mở</source>
        <translation>Open price codes</translation>
    </message>
    <message>
        <source>주문취소코드</source>
        <translation>Cancel codes</translation>
    </message>
    <message>
        <source>Mã hủy món</source>
        <translation>Cancel codes</translation>
    </message>
    <message>
        <source>상품권코드</source>
        <translation>Gift voucher codes</translation>
    </message>
    <message>
        <source>Mã phiếu quà tặng</source>
        <translation>Gift voucher codes</translation>
    </message>
    <message>
        <source>아이템코드</source>
        <translation>Item codes</translation>
    </message>
    <message>
        <source>Mã món thêm</source>
        <translation>Item codes</translation>
    </message>
    <message>
        <source>신용카드설정</source>
        <translation>Credit cards</translation>
    </message>
    <message>
        <source>Thiết lập thẻ tín dụng</source>
        <translation>Credit cards</translation>
    </message>
    <message>
        <source>포인트설정</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Thiết lập điểm</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>신용승인내역</source>
        <translation>Card approvals</translation>
    </message>
    <message>
        <source>Lịch sử duyệt thẻ</source>
        <translation>Card approvals</translation>
    </message>
    <message>
        <source>객수코드</source>
        <translation>Guest count codes</translation>
    </message>
    <message>
        <source>Mã số khách</source>
        <translation>Guest count codes</translation>
    </message>
    <message>
        <source>간이영수증</source>
        <translation>Simple receipt</translation>
    </message>
    <message>
        <source>Hóa đơn đơn giản</source>
        <translation>Simple receipt</translation>
    </message>
    <message>
        <source>세트메뉴</source>
        <translation>Set menus</translation>
    </message>
    <message>
        <source>Thực đơn combo</source>
        <translation>Set menus</translation>
    </message>
    <message>
        <source>업그레이드</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>Nâng cấp chương trình</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>자료삭제</source>
        <translation>Delete data</translation>
    </message>
    <message>
        <source>Xóa dữ liệu</source>
        <translation>Delete data</translation>
    </message>
    <message>
        <source>DINEWISE WEB</source>
        <translation>Shop web page</translation>
    </message>
    <message>
        <source>Trang web cửa hàng</source>
        <translation>Shop web page</translation>
    </message>
    <message>
        <source>영수증로고등록</source>
        <translation>Receipt logo</translation>
    </message>
    <message>
        <source>Đăng ký logo hóa đơn</source>
        <translation>Receipt logo</translation>
    </message>
    <message>
        <source>e멤버스쿠폰설정</source>
        <translation>e-member coupons</translation>
    </message>
    <message>
        <source>Phiếu thành viên điện tử</source>
        <translation>e-member coupons</translation>
    </message>
    <message>
        <source>마스터관리</source>
        <translation>Master data</translation>
    </message>
    <message>
        <source>Quản lý dữ liệu gốc</source>
        <translation>Master data</translation>
    </message>
    <message>
        <source>현금영수증설정</source>
        <translation>Cash receipt settings</translation>
    </message>
    <message>
        <source>Thiết lập biên lai tiền mặt</source>
        <translation>Cash receipt settings</translation>
    </message>
    <message>
        <source>쿠폰발행</source>
        <translation>Issue coupons</translation>
    </message>
    <message>
        <source>Phát phiếu giảm giá</source>
        <translation>Issue coupons</translation>
    </message>
    <message>
        <source>보조모니터설정</source>
        <translation>Customer display</translation>
    </message>
    <message>
        <source>Thiết lập màn hình khách</source>
        <translation>Customer display</translation>
    </message>
    <message>
        <source>포인트임의적립</source>
        <translation>Manual points</translation>
    </message>
    <message>
        <source>Tích điểm tay</source>
        <translation>Manual points</translation>
    </message>
    <message>
        <source>현금영수증발행</source>
        <translation>Issue cash receipt</translation>
    </message>
    <message>
        <source>Phát biên lai tiền mặt</source>
        <translation>Issue cash receipt</translation>
    </message>
    <message>
        <source>메신져</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Tin nhắn</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>빠른고객등록</source>
        <translation>Quick customer</translation>
    </message>
    <message>
        <source>Đăng ký khách nhanh</source>
        <translation>Quick customer</translation>
    </message>
    <message>
        <source>수발주등록</source>
        <translation>Ordering (web)</translation>
    </message>
    <message>
        <source>Đặt hàng (web)</source>
        <translation>Ordering (web)</translation>
    </message>
    <message>
        <source>출퇴근등록</source>
        <translation>Clock in/out</translation>
    </message>
    <message>
        <source>Chấm công</source>
        <translation>Clock in/out</translation>
    </message>
    <message>
        <source>근태관리</source>
        <translation>Attendance</translation>
    </message>
    <message>
        <source>Quản lý chuyên cần</source>
        <translation>Attendance</translation>
    </message>
    <message>
        <source>급여관리</source>
        <translation>Payroll</translation>
    </message>
    <message>
        <source>Quản lý lương</source>
        <translation>Payroll</translation>
    </message>
    <message>
        <source>영수증재발행</source>
        <translation>Reprint receipt</translation>
    </message>
    <message>
        <source>In lại hóa đơn</source>
        <translation>Reprint receipt</translation>
    </message>
    <message>
        <source>매출변경</source>
        <translation>Sales change</translation>
    </message>
    <message>
        <source>Sửa / hủy bán hàng</source>
        <translation>Sales change</translation>
    </message>
    <message>
        <source>현금점검</source>
        <translation>Cash check</translation>
    </message>
    <message>
        <source>Kiểm tra tiền mặt</source>
        <translation>Cash check</translation>
    </message>
    <message>
        <source>메뉴배치</source>
        <translation>Menu layout</translation>
    </message>
    <message>
        <source>Bố trí thực đơn</source>
        <translation>Menu layout</translation>
    </message>
    <message>
        <source>카드반품</source>
        <translation>Card return</translation>
    </message>
    <message>
        <source>Hoàn tiền thẻ</source>
        <translation>Card return</translation>
    </message>
    <message>
        <source>재고조회</source>
        <translation>Stock view</translation>
    </message>
    <message>
        <source>Xem tồn kho</source>
        <translation>Stock view</translation>
    </message>
    <message>
        <source>고객관리</source>
        <translation>Customers</translation>
    </message>
    <message>
        <source>Quản lý khách hàng</source>
        <translation>Customers</translation>
    </message>
    <message>
        <source>(E)포인트임의적립</source>
        <translation>Manual points (E)</translation>
    </message>
    <message>
        <source>Tích điểm tay (E)</source>
        <translation>Manual points (E)</translation>
    </message>
    <message>
        <source>마감등록</source>
        <translation>Day close</translation>
    </message>
    <message>
        <source>Đóng ca / kết ngày</source>
        <translation>Day close</translation>
    </message>
    <message>
        <source>메세지관리</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Quản lý tin nhắn</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>고객관리(GB)</source>
        <translation>Customers (web)</translation>
    </message>
    <message>
        <source>Khách hàng (web)</source>
        <translation>Customers (web)</translation>
    </message>
    <message>
        <source>예약관리</source>
        <translation>Reservations</translation>
    </message>
    <message>
        <source>Quản lý đặt chỗ</source>
        <translation>Reservations</translation>
    </message>
    <message>
        <source>금전통</source>
        <translation>Open drawer</translation>
    </message>
    <message>
        <source>Mở ngăn kéo tiền</source>
        <translation>Open drawer</translation>
    </message>
    <message>
        <source>발주등록2</source>
        <translation>Ordering 2</translation>
    </message>
    <message>
        <source>Đặt hàng 2</source>
        <translation>Ordering 2</translation>
    </message>
    <message>
        <source>포인트내역</source>
        <translation>Point history</translation>
    </message>
    <message>
        <source>Lịch sử điểm</source>
        <translation>Point history</translation>
    </message>
    <message>
        <source>스타밴인증</source>
        <translation>StarVAN check</translation>
    </message>
    <message>
        <source>Xác thực StarVAN</source>
        <translation>StarVAN check</translation>
    </message>
    <message>
        <source>스마트로인증</source>
        <translation>Smartro check</translation>
    </message>
    <message>
        <source>Xác thực Smartro</source>
        <translation>Smartro check</translation>
    </message>
    <message>
        <source>대기표출력</source>
        <translation>Waiting ticket</translation>
    </message>
    <message>
        <source>In phiếu số chờ</source>
        <translation>Waiting ticket</translation>
    </message>
    <message>
        <source>수표조회(KS)</source>
        <translation>Cheque check (KS)</translation>
    </message>
    <message>
        <source>Tra cứu séc (KS)</source>
        <translation>Cheque check (KS)</translation>
    </message>
    <message>
        <source>Supplier ordering</source>
        <translation>Supplier ordering</translation>
    </message>
    <message>
        <source>Đặt hàng nhà cung cấp</source>
        <translation>Supplier ordering</translation>
    </message>
    <message>
        <source>대리운전</source>
        <translation>Designated driver</translation>
    </message>
    <message>
        <source>Tài xế thay</source>
        <translation>Designated driver</translation>
    </message>
    <message>
        <source>개체관리</source>
        <translation>Objects</translation>
    </message>
    <message>
        <source>Quản lý cá thể</source>
        <translation>Objects</translation>
    </message>
    <message>
        <source>간편웹발주</source>
        <translation>Quick web order</translation>
    </message>
    <message>
        <source>Đặt hàng web nhanh</source>
        <translation>Quick web order</translation>
    </message>
    <message>
        <source>재고관리</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>Quản lý tồn kho</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>마감입력</source>
        <translation>Send day totals</translation>
    </message>
    <message>
        <source>Gửi doanh số ngày</source>
        <translation>Send day totals</translation>
    </message>
    <message>
        <source>BC쿠폰사용</source>
        <translation>BC coupons</translation>
    </message>
    <message>
        <source>Dùng phiếu BC</source>
        <translation>BC coupons</translation>
    </message>
    <message>
        <source>외상입금</source>
        <translation>Credit payment</translation>
    </message>
    <message>
        <source>Thu nợ</source>
        <translation>Credit payment</translation>
    </message>
    <message>
        <source>ASP매입</source>
        <translation>Purchases (web)</translation>
    </message>
    <message>
        <source>Nhập hàng (web)</source>
        <translation>Purchases (web)</translation>
    </message>
    <message>
        <source>ASP입출금</source>
        <translation>Cash in/out (web)</translation>
    </message>
    <message>
        <source>Thu chi (web)</source>
        <translation>Cash in/out (web)</translation>
    </message>
    <message>
        <source>ASP상품관리</source>
        <translation>Products (web)</translation>
    </message>
    <message>
        <source>Quản lý hàng (web)</source>
        <translation>Products (web)</translation>
    </message>
    <message>
        <source>ASP상품배치</source>
        <translation>Product layout (web)</translation>
    </message>
    <message>
        <source>Bố trí hàng (web)</source>
        <translation>Product layout (web)</translation>
    </message>
    <message>
        <source>입출금</source>
        <translation>Cash in/out</translation>
    </message>
    <message>
        <source>Thu chi tiền mặt</source>
        <translation>Cash in/out</translation>
    </message>
    <message>
        <source>ASP손익표</source>
        <translation>Profit and loss (web)</translation>
    </message>
    <message>
        <source>Bảng lãi lỗ (web)</source>
        <translation>Profit and loss (web)</translation>
    </message>
    <message>
        <source>간편손익관리</source>
        <translation>Quick profit and loss (web)</translation>
    </message>
    <message>
        <source>Lãi lỗ nhanh (web)</source>
        <translation>Quick profit and loss (web)</translation>
    </message>
    <message>
        <source>현금영수증(E)</source>
        <translation>Cash sale cancel</translation>
    </message>
    <message>
        <source>Hủy bán tiền mặt</source>
        <translation>Cash sale cancel</translation>
    </message>
</context>
<context>
    <name>FunctionPanel</name>
    <message>
        <source>Chức năng</source>
        <translation>Functions</translation>
    </message>
    <message>
        <source>Phiếu E%1</source>
        <translation>E-coupon %1</translation>
    </message>
    <message>
        <source>Phiếu giảm giá</source>
        <translation>Coupons</translation>
    </message>
    <message>
        <source>Đóng</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>HeldOrders</name>
    <message>
        <source>Không có sản phẩm được lựa chọn.</source>
        <translation>No item is selected.</translation>
    </message>
    <message>
        <source>Không được đăng ký</source>
        <translation>Not registered</translation>
    </message>
    <message>
        <source>Đã giữ đủ 10 đơn. Hãy gọi lại một đơn đang giữ trước khi giữ đơn mới.</source>
        <translation>10 orders are on hold. Recall one before holding another.</translation>
    </message>
</context>
<context>
    <name>HiddenTotalsPanel</name>
    <message>
        <source>Tổng</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Tiền mặt</source>
        <translation>Cash</translation>
    </message>
    <message>
        <source>Thẻ</source>
        <translation>Card</translation>
    </message>
</context>
<context>
    <name>JournalKind</name>
    <message>
        <source>Tiền gửi</source>
        <translation>Cash in</translation>
    </message>
    <message>
        <source>Tiền rút</source>
        <translation>Cash out</translation>
    </message>
    <message>
        <source>Tiền đầu ca</source>
        <translation>Opening float</translation>
    </message>
    <message>
        <source>Hủy tiền đầu ca</source>
        <translation>Opening float cancelled</translation>
    </message>
    <message>
        <source>Hủy món đã gọi</source>
        <translation>Ordered item cancelled</translation>
    </message>
    <message>
        <source>Giảm số lượng món</source>
        <translation>Item quantity reduced</translation>
    </message>
    <message>
        <source>Hủy cả đơn hàng</source>
        <translation>Whole order cancelled</translation>
    </message>
    <message>
        <source>Trả lại hàng</source>
        <translation>Refund</translation>
    </message>
    <message>
        <source>Hủy hóa đơn</source>
        <translation>Bill cancelled</translation>
    </message>
    <message>
        <source>Sửa hóa đơn</source>
        <translation>Bill changed</translation>
    </message>
    <message>
        <source>Đổi giá</source>
        <translation>Price changed</translation>
    </message>
    <message>
        <source>Món miễn phí</source>
        <translation>Free item</translation>
    </message>
    <message>
        <source>Mở ngăn kéo</source>
        <translation>Drawer opened</translation>
    </message>
    <message>
        <source>In lại hóa đơn</source>
        <translation>Receipt reprinted</translation>
    </message>
    <message>
        <source>Đăng nhập quản trị</source>
        <translation>Master login</translation>
    </message>
    <message>
        <source>Kết thúc ngày</source>
        <translation>Day closed</translation>
    </message>
    <message>
        <source>Đổi ca thu ngân</source>
        <translation>Cashier change</translation>
    </message>
    <message>
        <source>Hủy kết thúc ngày</source>
        <translation>Day close cancelled</translation>
    </message>
    <message>
        <source>Hủy thu chi</source>
        <translation>Cash in/out cancelled</translation>
    </message>
</context>
<context>
    <name>JournalReport</name>
    <message>
        <source>Có bất kỳ lỗi : </source>
        <translation>An error occurred: </translation>
    </message>
    <message>
        <source>Số dòng: </source>
        <translation>Rows: </translation>
    </message>
    <message>
        <source>Nhật ký chủ cửa hàng</source>
        <translation>Owner&apos;s journal</translation>
    </message>
    <message>
        <source>Nội dung</source>
        <translation>What</translation>
    </message>
    <message>
        <source>Số lần</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Số tiền</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Tổng hợp</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Chi tiết</source>
        <translation>Entries</translation>
    </message>
</context>
<context>
    <name>JournalSummary</name>
    <message>
        <source>Nhật ký</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Nhân viên </source>
        <translation>Staff </translation>
    </message>
</context>
<context>
    <name>KitchenDelivery</name>
    <message>
        <source>Máy in bếp %1 không in: %2</source>
        <translation>Kitchen printer %1 did not print: %2</translation>
    </message>
</context>
<context>
    <name>KitchenPrinterBanner</name>
    <message>
        <source>In lại</source>
        <translation>Reprint</translation>
    </message>
    <message>
        <source>Máy in bếp %1 không in: %2</source>
        <translation>Kitchen printer %1 did not print: %2</translation>
    </message>
    <message>
        <source>In ở máy bếp %1</source>
        <translation>Print on kitchen printer %1</translation>
    </message>
</context>
<context>
    <name>KitchenTicket</name>
    <message>
        <source>&lt;in lại&gt;</source>
        <translation>&lt;reprint&gt;</translation>
    </message>
    <message>
        <source>*** HỦY MÓN ***</source>
        <translation>*** CANCELLED ***</translation>
    </message>
    <message>
        <source>người</source>
        <translation>guests</translation>
    </message>
    <message>
        <source>Máy in bếp %1: %2</source>
        <translation>Kitchen printer %1: %2</translation>
    </message>
    <message>
        <source>Mang về </source>
        <translation>Takeaway </translation>
    </message>
</context>
<context>
    <name>LoginLogic</name>
    <message>
        <source>Không có người dùng nào như vậy.</source>
        <translation>There is no such user.</translation>
    </message>
    <message>
        <source>Mật khẩu không phù hợp.</source>
        <translation>The password is wrong.</translation>
    </message>
    <message>
        <source>người dùng là Xóa.</source>
        <translation>This user has been deleted.</translation>
    </message>
    <message>
        <source>Đã đăng nhập như một quản trị..</source>
        <translation>Logged in as administrator.</translation>
    </message>
    <message>
        <source>Người dùng không thể được sử dụng trong việc bán hàng.</source>
        <translation>This login cannot be used for selling.</translation>
    </message>
    <message>
        <source>Sale Move Complete</source>
        <translation>Sale Move Complete</translation>
    </message>
    <message>
        <source>Quản trị viên</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>Ngày bán hàng %1 chưa được kết thúc.</source>
        <translation>The business day %1 was never closed.</translation>
    </message>
    <message>
        <source>Kết thúc ngày đó bây giờ?</source>
        <translation>Close it now?</translation>
    </message>
</context>
<context>
    <name>ManagementMenu</name>
    <message>
        <source>Mở cửa đã được đăng ký..</source>
        <translation>: the business day is open.</translation>
    </message>
    <message>
        <source>웹포스 등록을 먼저하십시요.</source>
        <translation>Register the web shop first.</translation>
    </message>
    <message>
        <source>Nhập các thông tin</source>
        <translation>Enter the details</translation>
    </message>
    <message>
        <source>Bán hàng Hạn chót : </source>
        <translation>Last sale day : </translation>
    </message>
    <message>
        <source>kinh doanh ngày : </source>
        <translation>Business day : </translation>
    </message>
    <message>
        <source>Mở ngày bán hàng</source>
        <translation>Open day</translation>
    </message>
    <message>
        <source>Chuẩn bị tiền mặt</source>
        <translation>Opening float</translation>
    </message>
    <message>
        <source>Kết thúc ngày</source>
        <translation>Close day</translation>
    </message>
    <message>
        <source>Bố trí thực đơn</source>
        <translation>Menu layout</translation>
    </message>
    <message>
        <source>In lại hóa đơn</source>
        <translation>Reprint receipt</translation>
    </message>
    <message>
        <source>Thu chi tiền mặt</source>
        <translation>Cash in/out</translation>
    </message>
    <message>
        <source>Thoát chương trình</source>
        <translation>Exit program</translation>
    </message>
    <message>
        <source>Quay lại bán hàng</source>
        <translation>Back to sales</translation>
    </message>
    <message>
        <source>Thiết lập</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Sửa / hủy bán hàng</source>
        <translation>Change / cancel sale</translation>
    </message>
    <message>
        <source>Quản lý khách hàng</source>
        <translation>Customers</translation>
    </message>
    <message>
        <source>Nhân viên</source>
        <translation>Staff</translation>
    </message>
    <message>
        <source>Sản phẩm</source>
        <translation>Products</translation>
    </message>
    <message>
        <source>Lịch bán hàng</source>
        <translation>Sales calendar</translation>
    </message>
    <message>
        <source>Chưa gán chức năng</source>
        <translation>No function</translation>
    </message>
    <message>
        <source>Hủy kết thúc ngày</source>
        <translation>Cancel day close</translation>
    </message>
    <message>
        <source>Kiểm tra tiền mặt</source>
        <translation>Cash check</translation>
    </message>
</context>
<context>
    <name>MenuLayout</name>
    <message>
        <source>Xin vui lòng nhập</source>
        <translation>Please enter the group name.</translation>
    </message>
    <message>
        <source>đã Được quy định.</source>
        <translation>This button is already in use. Delete it first.</translation>
    </message>
    <message>
        <source>Có không có dữ liệu.</source>
        <translation>There is no data.</translation>
    </message>
    <message>
        <source>Không có sản phẩm được lựa chọn.</source>
        <translation>No product chosen.</translation>
    </message>
    <message>
        <source> lựa chọn.</source>
        <translation>Choose a menu button.</translation>
    </message>
    <message>
        <source>không lựa chọn</source>
        <translation>No button with data chosen.</translation>
    </message>
    <message>
        <source>Có bất kỳ lỗi</source>
        <translation>Error: </translation>
    </message>
</context>
<context>
    <name>MenuPadButton</name>
    <message>
        <source>NGƯNG</source>
        <translation>STOP</translation>
    </message>
</context>
<context>
    <name>OfflineBanner</name>
    <message>
        <source>Thử kết nối lại</source>
        <translation>Reconnect now</translation>
    </message>
</context>
<context>
    <name>OpeningFloat</name>
    <message>
        <source>nhập Chuẩn bị tiền mặt </source>
        <translation>Enter the opening float </translation>
    </message>
    <message>
        <source>Đã được nhập.</source>
        <translation>Saved.</translation>
    </message>
    <message>
        <source>Đã bị hủy.</source>
        <translation>Cancelled.</translation>
    </message>
    <message>
        <source>Có bất kỳ lỗi</source>
        <translation>An error occurred</translation>
    </message>
    <message>
        <source>Có bất kỳ lỗi : </source>
        <translation>An error occurred : </translation>
    </message>
</context>
<context>
    <name>OrderFunctionTable</name>
    <message>
        <source>Quản lý khách hàng</source>
        <translation>Customers</translation>
    </message>
    <message>
        <source>Hóa đơn đơn giản</source>
        <translation>Simple receipt</translation>
    </message>
    <message>
        <source>Phát phiếu giảm giá</source>
        <translation>Issue coupon</translation>
    </message>
    <message>
        <source>Quản lý giao hàng</source>
        <translation>Deliveries</translation>
    </message>
    <message>
        <source>Tích điểm</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Đơn chờ</source>
        <translation>Waiting sale</translation>
    </message>
    <message>
        <source>Biên lai</source>
        <translation>Receipt</translation>
    </message>
    <message>
        <source>Đổi số khách</source>
        <translation>Guest count</translation>
    </message>
    <message>
        <source>Hủy tất cả</source>
        <translation>Cancel all</translation>
    </message>
    <message>
        <source>Giảm % tất cả</source>
        <translation>All % DC</translation>
    </message>
    <message>
        <source>Giảm tiền tất cả</source>
        <translation>All amount DC</translation>
    </message>
    <message>
        <source>Miễn phí tất cả</source>
        <translation>All free</translation>
    </message>
    <message>
        <source>Hóa đơn tiền mặt</source>
        <translation>Cash receipt</translation>
    </message>
    <message>
        <source>Dịch vụ tin nhắn</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Đăng ký khách nhanh</source>
        <translation>Quick customer</translation>
    </message>
    <message>
        <source>In lại phiếu bếp</source>
        <translation>Kitchen reprint</translation>
    </message>
    <message>
        <source>Mở ngăn kéo</source>
        <translation>Open drawer</translation>
    </message>
    <message>
        <source>Hủy bán hàng</source>
        <translation>Sale cancel</translation>
    </message>
    <message>
        <source>Trả hàng</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Mang đi</source>
        <translation>Takeaway</translation>
    </message>
    <message>
        <source>Món</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Phiếu tạm tính</source>
        <translation>Bill</translation>
    </message>
    <message>
        <source>Giảm giá %</source>
        <translation>% DC</translation>
    </message>
    <message>
        <source>Giảm giá tiền</source>
        <translation>Amount DC</translation>
    </message>
    <message>
        <source>Miễn phí</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>In phiếu gọi món</source>
        <translation>Order sheet</translation>
    </message>
    <message>
        <source>Loại VAT</source>
        <translation>VAT kind</translation>
    </message>
    <message>
        <source>VAT tất cả</source>
        <translation>All VAT kind</translation>
    </message>
    <message>
        <source>Đổi đơn giá</source>
        <translation>Unit price</translation>
    </message>
    <message>
        <source>Hoàn tiền thẻ</source>
        <translation>Card return</translation>
    </message>
    <message>
        <source>Xem tồn kho</source>
        <translation>Stock view</translation>
    </message>
    <message>
        <source>Thu chi tiền mặt</source>
        <translation>Cash in/out</translation>
    </message>
    <message>
        <source>Tích điểm tay</source>
        <translation>Manual points</translation>
    </message>
    <message>
        <source>Màn hình nền</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Kiểm tra tiền</source>
        <translation>Cash check</translation>
    </message>
    <message>
        <source>Khách hàng (web)</source>
        <translation>Customers (web)</translation>
    </message>
    <message>
        <source>Quản lý đặt chỗ</source>
        <translation>Reservations</translation>
    </message>
    <message>
        <source>Hình thức thanh toán</source>
        <translation>Payment kind</translation>
    </message>
    <message>
        <source>Hủy điểm</source>
        <translation>Cancel points</translation>
    </message>
    <message>
        <source>In lại bếp gần nhất</source>
        <translation>Last kitchen reprint</translation>
    </message>
    <message>
        <source>Khiếu nại</source>
        <translation>Complaints</translation>
    </message>
    <message>
        <source>Tạm hết hàng</source>
        <translation>Sold out</translation>
    </message>
    <message>
        <source>Đặt hàng 2</source>
        <translation>Ordering 2</translation>
    </message>
    <message>
        <source>Lịch sử điểm</source>
        <translation>Point history</translation>
    </message>
    <message>
        <source>Phiếu số chờ</source>
        <translation>Waiting ticket</translation>
    </message>
    <message>
        <source>Tra cứu séc</source>
        <translation>Cheque check</translation>
    </message>
    <message>
        <source>Đặt hàng NCC (web)</source>
        <translation>Supplier order (web)</translation>
    </message>
    <message>
        <source>Tìm thành viên</source>
        <translation>Find member</translation>
    </message>
    <message>
        <source>Quản lý đối tượng</source>
        <translation>Objects</translation>
    </message>
    <message>
        <source>Đăng ký khách hàng</source>
        <translation>New customer</translation>
    </message>
    <message>
        <source>Doanh số khách hàng</source>
        <translation>Customer sales</translation>
    </message>
    <message>
        <source>Đặt hàng web</source>
        <translation>Web order</translation>
    </message>
    <message>
        <source>Tự động giảm giá</source>
        <translation>Auto discount</translation>
    </message>
    <message>
        <source>Quản lý kho</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>Chấm công</source>
        <translation>Clock in/out</translation>
    </message>
    <message>
        <source>Nhập chốt ca</source>
        <translation>Shift totals</translation>
    </message>
    <message>
        <source>Phiếu công ty thẻ</source>
        <translation>Card company coupon</translation>
    </message>
    <message>
        <source>Biên lai trả nợ</source>
        <translation>Credit receipt</translation>
    </message>
    <message>
        <source>Giao hàng</source>
        <translation>Delivery</translation>
    </message>
    <message>
        <source>Gọi máy rung</source>
        <translation>Call pager</translation>
    </message>
    <message>
        <source>Đổi tên chỗ ngồi</source>
        <translation>Rename seat</translation>
    </message>
    <message>
        <source>Hóa đơn tiền mặt 2</source>
        <translation>Cash receipt 2</translation>
    </message>
</context>
<context>
    <name>OrderFunctions</name>
    <message>
        <source>Nhập các thông tin</source>
        <translation>Enter the details</translation>
    </message>
    <message>
        <source>Thiết lập đã được thay đổi.</source>
        <translation>The setting has been changed.</translation>
    </message>
</context>
<context>
    <name>OrderLines</name>
    <message>
        <source>xin vui lòng.mởBán đăng ký </source>
        <translation>Please open the business day first. </translation>
    </message>
    <message>
        <source>Sản phẩm được ngưng</source>
        <translation>This item is stopped</translation>
    </message>
    <message>
        <source>Sản phẩm được ngưng.</source>
        <translation>This item is stopped.</translation>
    </message>
    <message>
        <source>Chọn Đồng ý để bán lại sản phẩm này trên mọi máy.</source>
        <translation>Choose OK to sell this item again on every till.</translation>
    </message>
    <message>
        <source>không co Sản phẩm Lựa chọn</source>
        <translation>No item is selected</translation>
    </message>
    <message>
        <source>Không có sản phẩm được lựa chọn.</source>
        <translation>No item is selected.</translation>
    </message>
    <message>
        <source>Không  được sản phẩm</source>
        <translation>No item</translation>
    </message>
    <message>
        <source>không có quyền.</source>
        <translation>No permission.</translation>
    </message>
    <message>
        <source>권한이 없습니다.</source>
        <translation>No permission.</translation>
    </message>
    <message>
        <source>bạn muốn hủy bỏ?</source>
        <translation>Do you want to cancel?</translation>
    </message>
    <message>
        <source>Không có sản phẩm mã vạch tương ứng..</source>
        <translation>No item has this barcode.</translation>
    </message>
    <message>
        <source>100Nhiều hơn Được tìm thấy.</source>
        <translation>More than 100 found.</translation>
    </message>
    <message>
        <source>Không được đăng ký</source>
        <translation>Not registered</translation>
    </message>
</context>
<context>
    <name>OrderListView</name>
    <message>
        <source>Tên món</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Thành tiền</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Giảm</source>
        <translation>DC</translation>
    </message>
    <message>
        <source>Giờ</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Đơn giá</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>SL</source>
        <translation>Qty</translation>
    </message>
</context>
<context>
    <name>OrderSession</name>
    <message>
        <source>Đơn hàng chưa lưu khi chương trình bị tắt đột ngột đã được khôi phục.</source>
        <translation>The unsaved order from when the program stopped suddenly has been restored.</translation>
    </message>
    <message>
        <source>Đã kết nối lại với cơ sở dữ liệu.</source>
        <translation>Connected to the database again.</translation>
    </message>
    <message>
        <source>Đơn hàng đã được đọc lại từ cơ sở dữ liệu; hãy kiểm tra trước khi làm tiếp.</source>
        <translation>The order was read again from the database; check it before going on.</translation>
    </message>
</context>
<context>
    <name>OrderTakerChoice</name>
    <message>
        <source>주문자를 선택하십시요.</source>
        <translation>Choose the order taker.</translation>
    </message>
    <message>
        <source>해당 아이디가 없습니다.</source>
        <translation>There is no such ID.</translation>
    </message>
    <message>
        <source>해당 아이디의 패스워드가 맞지않습니다.</source>
        <translation>The password for this ID is wrong.</translation>
    </message>
</context>
<context>
    <name>PastSaleStore</name>
    <message>
        <source>Hóa đơn đã thay đổi, xin tìm lại.</source>
        <translation>The bill has changed; search again.</translation>
    </message>
</context>
<context>
    <name>PayKindChoice</name>
    <message>
        <source>처리사유를 선택하십시요.</source>
        <translation>Choose a reason.</translation>
    </message>
</context>
<context>
    <name>PaymentFlow</name>
    <message>
        <source>Phê duyệt thông tin tồn tại.</source>
        <translation>Card approvals exist.</translation>
    </message>
    <message>
        <source>Hủy bỏ sau khi chế biến</source>
        <translation>Cancel them first.</translation>
    </message>
    <message>
        <source>không có quyền.</source>
        <translation>No permission.</translation>
    </message>
    <message>
        <source>Không có sản phẩm để thanh toán.</source>
        <translation>There is nothing to pay.</translation>
    </message>
    <message>
        <source>muốn in biên nhận?</source>
        <translation>Print the receipt?</translation>
    </message>
    <message>
        <source>Lỗi nhận In.</source>
        <translation>Receipt print error.</translation>
    </message>
    <message>
        <source>Không mở được ngăn kéo tiền. </source>
        <translation>The cash drawer did not open. </translation>
    </message>
    <message>
        <source>Lưu trữ dữ liệu lỗi(bTableSave</source>
        <translation>Data save error (bTableSave)</translation>
    </message>
    <message>
        <source>Thanh toán?</source>
        <translation>Pay?</translation>
    </message>
    <message>
        <source>Hóa đơn %1 (%2) đã được lưu nhưng biên nhận chưa được in.</source>
        <translation>Bill %1 (%2) was stored but its receipt was not printed.</translation>
    </message>
    <message>
        <source>Không tính tiền lại đơn này. In biên nhận bây giờ?</source>
        <translation>Do not charge this order again. Print the receipt now?</translation>
    </message>
</context>
<context>
    <name>PoleDisplay</name>
    <message>
        <source>Tổng cộng</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Phải trả</source>
        <translation>To pay</translation>
    </message>
    <message>
        <source>Khách đưa</source>
        <translation>Paid</translation>
    </message>
    <message>
        <source>Tiền thối</source>
        <translation>Change</translation>
    </message>
</context>
<context>
    <name>PriceChangePanel</name>
    <message>
        <source>Giảm giá và đổi giá</source>
        <translation>Discount and price change</translation>
    </message>
    <message>
        <source>Lưu đơn giá mới vào sản phẩm</source>
        <translation>Save the new price to the product</translation>
    </message>
    <message>
        <source>Đóng</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tất cả %DC</source>
        <translation>All % DC</translation>
    </message>
    <message>
        <source>Giảm %
món</source>
        <translation>Item
% DC</translation>
    </message>
    <message>
        <source>Giảm tiền
món</source>
        <translation>Item
amount DC</translation>
    </message>
    <message>
        <source>Miễn phí
món</source>
        <translation>Free
item</translation>
    </message>
    <message>
        <source>Đổi
đơn giá</source>
        <translation>Change
price</translation>
    </message>
    <message>
        <source>Phiếu 3</source>
        <translation>Coupon 3</translation>
    </message>
    <message>
        <source>Phiếu 4</source>
        <translation>Coupon 4</translation>
    </message>
    <message>
        <source>Phiếu 5</source>
        <translation>Coupon 5</translation>
    </message>
    <message>
        <source>Phiếu 6</source>
        <translation>Coupon 6</translation>
    </message>
    <message>
        <source>In tạm tính</source>
        <translation>Print bill</translation>
    </message>
    <message>
        <source>Mang đi</source>
        <translation>Takeaway</translation>
    </message>
</context>
<context>
    <name>Privileges</name>
    <message>
        <source>계산</source>
        <translation>Payment</translation>
    </message>
    <message>
        <source>주문</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>테이블관리</source>
        <translation>Tables</translation>
    </message>
    <message>
        <source>관리기능</source>
        <translation>Management</translation>
    </message>
    <message>
        <source>금전통열기</source>
        <translation>Open drawer</translation>
    </message>
    <message>
        <source>개점등록</source>
        <translation>Day open</translation>
    </message>
    <message>
        <source>마감등록</source>
        <translation>Day close</translation>
    </message>
    <message>
        <source>준비금등록</source>
        <translation>Opening float</translation>
    </message>
    <message>
        <source>입출금등록</source>
        <translation>Cash in/out</translation>
    </message>
    <message>
        <source>마감취소</source>
        <translation>Cancel day close</translation>
    </message>
    <message>
        <source>영수증재인쇄</source>
        <translation>Reprint receipt</translation>
    </message>
    <message>
        <source>현금점검</source>
        <translation>Cash check</translation>
    </message>
    <message>
        <source>담당자보고서</source>
        <translation>Staff report</translation>
    </message>
    <message>
        <source>마감보고서</source>
        <translation>Day close report</translation>
    </message>
    <message>
        <source>매출변경</source>
        <translation>Sales change</translation>
    </message>
    <message>
        <source>메뉴관리</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>사용자관리</source>
        <translation>Staff</translation>
    </message>
    <message>
        <source>환경설정</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>고객관리</source>
        <translation>Customers</translation>
    </message>
    <message>
        <source>사이트맵</source>
        <translation>Site map</translation>
    </message>
    <message>
        <source>바로가기설정</source>
        <translation>Shortcuts</translation>
    </message>
    <message>
        <source>쿠폰설정</source>
        <translation>Coupons</translation>
    </message>
    <message>
        <source>좌석설정</source>
        <translation>Seats</translation>
    </message>
    <message>
        <source>오픈단가코드</source>
        <translation>Open price codes</translation>
    </message>
    <message>
        <source>주문취소코드</source>
        <translation>Cancel codes</translation>
    </message>
    <message>
        <source>상품권코드</source>
        <translation>Gift voucher codes</translation>
    </message>
    <message>
        <source>아이템코드</source>
        <translation>Item codes</translation>
    </message>
    <message>
        <source>신용카드설정</source>
        <translation>Credit cards</translation>
    </message>
    <message>
        <source>포인트설정</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>객수변경</source>
        <translation>Change guest count</translation>
    </message>
    <message>
        <source>좌석포장</source>
        <translation>Takeaway</translation>
    </message>
    <message>
        <source>아이템</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>할인</source>
        <translation>Discount</translation>
    </message>
    <message>
        <source>신용승인내역</source>
        <translation>Card approvals</translation>
    </message>
    <message>
        <source>객수코드</source>
        <translation>Guest count codes</translation>
    </message>
    <message>
        <source>간이영수증출력</source>
        <translation>Simple receipt</translation>
    </message>
    <message>
        <source>업그레이드</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>자료삭제</source>
        <translation>Delete data</translation>
    </message>
    <message>
        <source>영업정보관리ASP</source>
        <translation>Business info (web)</translation>
    </message>
    <message>
        <source>영수증로고등록</source>
        <translation>Receipt logo</translation>
    </message>
    <message>
        <source>메뉴배치</source>
        <translation>Menu layout</translation>
    </message>
    <message>
        <source>세트메뉴</source>
        <translation>Set menus</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>e멤버스쿠폰설정</source>
        <translation>e-member coupons</translation>
    </message>
    <message>
        <source>마스터관리</source>
        <translation>Master data</translation>
    </message>
    <message>
        <source>현금영수증설정</source>
        <translation>Cash receipt settings</translation>
    </message>
    <message>
        <source>쿠폰발행</source>
        <translation>Issue coupons</translation>
    </message>
    <message>
        <source>보조모니터설정</source>
        <translation>Customer display</translation>
    </message>
    <message>
        <source>주문취소</source>
        <translation>Order cancel</translation>
    </message>
    <message>
        <source>포인트임의적립</source>
        <translation>Manual points</translation>
    </message>
    <message>
        <source>현금영수증발행</source>
        <translation>Issue cash receipt</translation>
    </message>
    <message>
        <source>메신져서비스</source>
        <translation>Messenger</translation>
    </message>
    <message>
        <source>빠른고객등록</source>
        <translation>Quick customer</translation>
    </message>
    <message>
        <source>출퇴근등록</source>
        <translation>Clock in/out</translation>
    </message>
    <message>
        <source>근태관리</source>
        <translation>Attendance</translation>
    </message>
    <message>
        <source>급여관리</source>
        <translation>Payroll</translation>
    </message>
    <message>
        <source>테이블배치</source>
        <translation>Table layout</translation>
    </message>
    <message>
        <source>예약관리</source>
        <translation>Reservations</translation>
    </message>
    <message>
        <source>제품처리</source>
        <translation>Product handling</translation>
    </message>
    <message>
        <source>포인트내역</source>
        <translation>Point history</translation>
    </message>
    <message>
        <source>마감매출변경</source>
        <translation>Change closed sales</translation>
    </message>
    <message>
        <source>마감매출취소</source>
        <translation>Cancel closed sales</translation>
    </message>
    <message>
        <source>그룹</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>합석</source>
        <translation>Join tables</translation>
    </message>
    <message>
        <source>서비스</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>스타밴인증</source>
        <translation>StarVAN check</translation>
    </message>
    <message>
        <source>스마트로인증</source>
        <translation>Smartro check</translation>
    </message>
    <message>
        <source>대기표출력</source>
        <translation>Waiting ticket</translation>
    </message>
    <message>
        <source>수표조회(KS)</source>
        <translation>Cheque check (KS)</translation>
    </message>
    <message>
        <source>간편웹발주</source>
        <translation>Quick web order</translation>
    </message>
    <message>
        <source>재고관리</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>마감입력</source>
        <translation>Send day totals</translation>
    </message>
    <message>
        <source>BC쿠폰사용</source>
        <translation>BC coupons</translation>
    </message>
    <message>
        <source>외상입금</source>
        <translation>Credit payment</translation>
    </message>
    <message>
        <source>ASP매입</source>
        <translation>Purchases (web)</translation>
    </message>
    <message>
        <source>ASP입출금</source>
        <translation>Cash in/out (web)</translation>
    </message>
    <message>
        <source>ASP상품관리</source>
        <translation>Products (web)</translation>
    </message>
    <message>
        <source>ASP상품배치</source>
        <translation>Product layout (web)</translation>
    </message>
    <message>
        <source>손익표</source>
        <translation>Profit and loss</translation>
    </message>
    <message>
        <source>간편손익관리</source>
        <translation>Quick profit and loss (web)</translation>
    </message>
    <message>
        <source>현금영수증(E)</source>
        <translation>Cash receipt (E)</translation>
    </message>
    <message>
        <source>không có quyền.</source>
        <translation>No permission.</translation>
    </message>
</context>
<context>
    <name>ProductDownload</name>
    <message>
        <source>상품정보 다운로드(Tải về)</source>
        <translation>Product download</translation>
    </message>
    <message>
        <source>kết nối</source>
        <translation>Connecting</translation>
    </message>
    <message>
        <source>liên can</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>Database Không thể được truy cập..</source>
        <translation>The central service cannot be reached..</translation>
    </message>
    <message>
        <source>dáng tải về</source>
        <translation>Downloading</translation>
    </message>
    <message>
        <source>làm tải về xong</source>
        <translation>Download finished</translation>
    </message>
    <message>
        <source>Tải về không thành công; danh mục hàng vẫn như cũ.</source>
        <translation>The download failed; the product list is unchanged.</translation>
    </message>
</context>
<context>
    <name>ProductListModel</name>
    <message>
        <source>CODE</source>
        <translation>CODE</translation>
    </message>
    <message>
        <source>tên</source>
        <translation>name</translation>
    </message>
    <message>
        <source>bán giá</source>
        <translation>sale price</translation>
    </message>
    <message>
        <source>Đơn vị</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>tiêu chuẩn</source>
        <translation>size</translation>
    </message>
    <message>
        <source>mua giá</source>
        <translation>purchase price</translation>
    </message>
    <message>
        <source>thuế phụ</source>
        <translation>tax</translation>
    </message>
    <message>
        <source>mã vạch</source>
        <translation>barcode</translation>
    </message>
</context>
<context>
    <name>ProductMaintenance</name>
    <message>
        <source>dang ky ma sanpham</source>
        <translation>Enter the product code</translation>
    </message>
    <message>
        <source>dang ky ten sanpham</source>
        <translation>Enter the product name</translation>
    </message>
    <message>
        <source>khong duoc ma ten</source>
        <translation>The name must not contain &apos; or a comma</translation>
    </message>
    <message>
        <source> có muốn xóa %1?</source>
        <translation>Delete %1?</translation>
    </message>
    <message>
        <source>Chọn một sản phẩm để in.</source>
        <translation>Choose a product to print.</translation>
    </message>
    <message>
        <source>Lỗi cơ sở dữ liệu: </source>
        <translation>Database error: </translation>
    </message>
    <message>
        <source>출력안함</source>
        <translation>No printing</translation>
    </message>
    <message>
        <source>#특정메뉴전송%1</source>
        <translation>#Special menu %1</translation>
    </message>
    <message>
        <source>Nhập mã nhóm hàng</source>
        <translation>Enter the category code</translation>
    </message>
    <message>
        <source>Không in được nhãn: </source>
        <translation>The label was not printed: </translation>
    </message>
</context>
<context>
    <name>ProductSearchPanel</name>
    <message>
        <source>Kết quả tìm kiếm</source>
        <translation>Search results</translation>
    </message>
    <message>
        <source>Mã</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Tên món</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Giá</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>chọn</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>hủy bỏ</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ProgramUpgrade</name>
    <message>
        <source>업그레이드를 실행중입니다.</source>
        <translation>The upgrade is running.</translation>
    </message>
    <message>
        <source>업그레이드 파일목록 다운</source>
        <translation>Upgrade file downloaded.</translation>
    </message>
    <message>
        <source>업그레이드 파일을 찾을수 없습니다.</source>
        <translation>The upgrade file cannot be found.</translation>
    </message>
    <message>
        <source>Tệp nâng cấp không khớp mã kiểm tra SHA-256; chương trình vẫn như cũ.</source>
        <translation>The upgrade file does not match its SHA-256 checksum; the program is unchanged.</translation>
    </message>
    <message>
        <source>Đã hủy tải về; chương trình vẫn như cũ.</source>
        <translation>Download cancelled; the program is unchanged.</translation>
    </message>
    <message>
        <source>Không cài đặt được bản nâng cấp; chương trình vẫn như cũ.</source>
        <translation>The upgrade could not be installed; the program is unchanged.</translation>
    </message>
    <message>
        <source>Chưa đặt địa chỉ nâng cấp (UpgradeURL trong Servers.ini).</source>
        <translation>No upgrade address is set (UpgradeURL in Servers.ini).</translation>
    </message>
</context>
<context>
    <name>RawPrinterDevice</name>
    <message>
        <source>Không mở được máy in %1: %2</source>
        <translation>Could not open printer %1: %2</translation>
    </message>
    <message>
        <source>Máy in %1 không nhận dữ liệu.</source>
        <translation>Printer %1 does not take data.</translation>
    </message>
    <message>
        <source>Không kết nối được máy in %1.</source>
        <translation>Could not connect to printer %1.</translation>
    </message>
    <message>
        <source>Không tìm thấy máy in.</source>
        <translation>No printer found.</translation>
    </message>
    <message>
        <source>Không tìm thấy máy in %1.</source>
        <translation>Printer %1 not found.</translation>
    </message>
    <message>
        <source>Không ghi được tệp %1.</source>
        <translation>Could not write the file %1.</translation>
    </message>
    <message>
        <source>Máy in %1 hết giấy.</source>
        <translation>Printer %1 is out of paper.</translation>
    </message>
    <message>
        <source>Máy in %1 đang mở nắp.</source>
        <translation>Printer %1 has its cover open.</translation>
    </message>
    <message>
        <source>Máy in %1 không sẵn sàng (offline).</source>
        <translation>Printer %1 is not ready (offline).</translation>
    </message>
    <message>
        <source>cổng chưa mở</source>
        <translation>port not open</translation>
    </message>
    <message>
        <source>không có thiết bị</source>
        <translation>no device</translation>
    </message>
</context>
<context>
    <name>ReceiptPort</name>
    <message>
        <source>SERIAL COMPORT[%1] 를 Open ERROR</source>
        <translation>Could not open serial port COM%1.</translation>
    </message>
    <message>
        <source>Thiết lập đã được thay đổi.</source>
        <translation>The setting has been changed.</translation>
    </message>
</context>
<context>
    <name>ReceiptReprint</name>
    <message>
        <source>POS-NO lựa chọn.</source>
        <translation>Choose the terminal.</translation>
    </message>
    <message>
        <source>Lưu trữ dữ liệu lỗi</source>
        <translation>Data storage error: </translation>
    </message>
    <message>
        <source>Có không có dữ liệu.</source>
        <translation>No data.</translation>
    </message>
    <message>
        <source>Tìm roi</source>
        <translation>Search done.</translation>
    </message>
    <message>
        <source>Không có dữ liệu lấy</source>
        <translation>The bill has no lines.</translation>
    </message>
</context>
<context>
    <name>ReportPreviewDialog</name>
    <message>
        <source>Xem trước</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Đóng</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>RunningNumbers</name>
    <message>
        <source>서버와 연결되어 있지않습니다(DB).</source>
        <translation type="vanished">Not connected to the server (DB).</translation>
    </message>
    <message>
        <source>카운터 또는 서버를 점검(확인) 후 사용하십시요.</source>
        <translation type="vanished">Check the counter or the server, then try again.</translation>
    </message>
</context>
<context>
    <name>SaleChange</name>
    <message>
        <source>Lưu trữ dữ liệu lỗi</source>
        <translation>Data storage error: </translation>
    </message>
    <message>
        <source>POS-NO lựa chọn.</source>
        <translation>Choose the terminal.</translation>
    </message>
    <message>
        <source>Số hóa đơn không đúng: </source>
        <translation>Not a bill number: </translation>
    </message>
    <message>
        <source>Có không có dữ liệu.</source>
        <translation>No data.</translation>
    </message>
    <message>
        <source>Tìm roi</source>
        <translation>Search done.</translation>
    </message>
    <message>
        <source>lựa chọn.</source>
        <translation>Choose a bill.</translation>
    </message>
    <message>
        <source>Hóa đơn không cần thay đổi.</source>
        <translation>The bill needs no change.</translation>
    </message>
    <message>
        <source>bạn muốn hủy bỏ?</source>
        <translation> — cancel this bill?</translation>
    </message>
    <message>
        <source>Đã thay đổi: </source>
        <translation>Changed: </translation>
    </message>
</context>
<context>
    <name>SaleRecorder</name>
    <message>
        <source>Lưu trữ dữ liệu lỗi ( HSALETOTAL ) </source>
        <translation>Data save error ( HSALETOTAL ) </translation>
    </message>
    <message>
        <source>Lưu trữ dữ liệu lỗi ( HSALE )</source>
        <translation>Data save error ( HSALE )</translation>
    </message>
    <message>
        <source>Lưu trữ dữ liệu lỗi HTable )</source>
        <translation>Data save error ( HTable )</translation>
    </message>
    <message>
        <source>Lưu trữ dữ liệu lỗi ( Table_sub )</source>
        <translation>Data save error ( Table_sub )</translation>
    </message>
    <message>
        <source>Lưu trữ dữ liệu lỗi </source>
        <translation>Data save error </translation>
    </message>
    <message>
        <source>Khác với số tiền tính toán..</source>
        <translation>The amount differs from the computed one.</translation>
    </message>
    <message>
        <source>kiểm tra lai</source>
        <translation>Please check.</translation>
    </message>
</context>
<context>
    <name>SalesCalendar</name>
    <message>
        <source>월의 범위는 1~12입니다</source>
        <translation>The month must be 1 to 12.</translation>
    </message>
    <message>
        <source>Lưu trữ dữ liệu lỗi</source>
        <translation>Data storage error: </translation>
    </message>
</context>
<context>
    <name>SettingCatalogue</name>
    <message>
        <source>설정안함</source>
        <translation>Not set</translation>
    </message>
    <message>
        <source>100 đồng</source>
        <translation>100 dong</translation>
    </message>
    <message>
        <source>10 đồng</source>
        <translation>10 dong</translation>
    </message>
    <message>
        <source>1 đồng</source>
        <translation>1 dong</translation>
    </message>
    <message>
        <source>1.000 đồng</source>
        <translation>1,000 dong</translation>
    </message>
    <message>
        <source>Hiện số đơn vừa xong</source>
        <translation>Show the last order number</translation>
    </message>
    <message>
        <source>Gộp các dòng cùng món khi lưu đơn</source>
        <translation>Merge lines of the same item when saving</translation>
    </message>
    <message>
        <source>Cửa sổ thanh toán hiện tổng theo nhóm hàng</source>
        <translation>Payment view shows totals by group</translation>
    </message>
    <message>
        <source>Tự đặt số khách theo số món chính</source>
        <translation>Guest count from the number of main dishes</translation>
    </message>
    <message>
        <source>Đổi màu bàn chờ lâu</source>
        <translation>Colour tables waiting long</translation>
    </message>
    <message>
        <source>Bàn chờ lâu sau (phút)</source>
        <translation>Table waits long after (minutes)</translation>
    </message>
    <message>
        <source>Số màu của bàn chờ lâu</source>
        <translation>Colour number of long-waiting tables</translation>
    </message>
    <message>
        <source>Tô màu món đặc biệt</source>
        <translation>Colour special items</translation>
    </message>
    <message>
        <source>Số màu của món đặc biệt</source>
        <translation>Colour number of special items</translation>
    </message>
    <message>
        <source>Tô màu món bị phàn nàn</source>
        <translation>Colour items with complaints</translation>
    </message>
    <message>
        <source>Số màu của món bị phàn nàn</source>
        <translation>Colour number of items with complaints</translation>
    </message>
    <message>
        <source>Báo ngay khi có món bị phàn nàn</source>
        <translation>Warn at once about complaints</translation>
    </message>
    <message>
        <source>Nhập số khách không cần bấm OK</source>
        <translation>Guest count without pressing OK</translation>
    </message>
    <message>
        <source>Đăng ký hàng mới ngay khi quét mã lạ</source>
        <translation>Register a new item when an unknown code is scanned</translation>
    </message>
    <message>
        <source>Không dùng gọi món</source>
        <translation>Do not use ordering</translation>
    </message>
    <message>
        <source>Mở ngăn kéo tiền trước khi hỏi thanh toán</source>
        <translation>Open the drawer before asking for payment</translation>
    </message>
    <message>
        <source>Mở nhóm thực đơn đầu tiên khi bắt đầu</source>
        <translation>Open the first menu group at start</translation>
    </message>
    <message>
        <source>Số đơn đầu tiên trong ngày</source>
        <translation>First order number of the day</translation>
    </message>
    <message>
        <source>Dùng trang hỗ trợ kỹ thuật</source>
        <translation>Use the support page</translation>
    </message>
    <message>
        <source>Địa chỉ trang hỗ trợ kỹ thuật</source>
        <translation>Support page address</translation>
    </message>
    <message>
        <source>Giảm giá theo hàng tồn</source>
        <translation>Discount by stock</translation>
    </message>
    <message>
        <source>Không kiểm tra số kiểm của mã vạch</source>
        <translation>Do not check barcode check digits</translation>
    </message>
    <message>
        <source>Tách phiếu theo khách</source>
        <translation>Split the order sheet by guest</translation>
    </message>
    <message>
        <source>Dùng món đặc biệt</source>
        <translation>Use special items</translation>
    </message>
    <message>
        <source>In tổng tiền trên phiếu khách</source>
        <translation>Print the total on the order sheet</translation>
    </message>
    <message>
        <source>Phiếu bếp chỉ in số đơn</source>
        <translation>Kitchen ticket prints the order number only</translation>
    </message>
    <message>
        <source>Hỏi lại trước khi thanh toán</source>
        <translation>Ask again before payment</translation>
    </message>
    <message>
        <source>Giữ nhân viên phục vụ theo bàn</source>
        <translation>Keep the waiter per table</translation>
    </message>
    <message>
        <source>Hiện giờ khách vào bàn</source>
        <translation>Show the table&apos;s arrival time</translation>
    </message>
    <message>
        <source>Hiện số khách trên bàn</source>
        <translation>Show the guest count on tables</translation>
    </message>
    <message>
        <source>Hiện món đã gọi trên bàn</source>
        <translation>Show ordered items on tables</translation>
    </message>
    <message>
        <source>In số khách trên hóa đơn</source>
        <translation>Print the guest count on the receipt</translation>
    </message>
    <message>
        <source>Màu nút thực đơn</source>
        <translation>Menu button colours</translation>
    </message>
    <message>
        <source>Tự mở ngăn kéo tiền khi thanh toán</source>
        <translation>Open the drawer on payment</translation>
    </message>
    <message>
        <source>Hiện tổng tiền của đơn</source>
        <translation>Show the order total</translation>
    </message>
    <message>
        <source>Chỉ mở ngăn kéo khi trả tiền mặt</source>
        <translation>Open the drawer only for cash</translation>
    </message>
    <message>
        <source>Hiện số tiền trên bàn</source>
        <translation>Show the amount on tables</translation>
    </message>
    <message>
        <source>Tự áp dụng giảm giá</source>
        <translation>Apply discounts automatically</translation>
    </message>
    <message>
        <source>Nút giảm giá theo phần trăm</source>
        <translation>Percentage discount keys</translation>
    </message>
    <message>
        <source>Thời gian chờ tối đa (phút)</source>
        <translation>Longest waiting time (minutes)</translation>
    </message>
    <message>
        <source>Quay vòng số đơn</source>
        <translation>Rotate order numbers</translation>
    </message>
    <message>
        <source>Số đơn lớn nhất khi quay vòng</source>
        <translation>Highest order number when rotating</translation>
    </message>
    <message>
        <source>Chỉ kết nối qua địa chỉ web</source>
        <translation>Connect through the web address only</translation>
    </message>
    <message>
        <source>Sao lưu dữ liệu</source>
        <translation>Back up data</translation>
    </message>
    <message>
        <source>Địa chỉ dịch vụ gọi món qua web</source>
        <translation>Web ordering service address</translation>
    </message>
    <message>
        <source>Không gửi doanh thu khi đăng nhập</source>
        <translation>Do not send sales at login</translation>
    </message>
    <message>
        <source>Gửi doanh thu khi chốt ngày</source>
        <translation>Send sales at day close</translation>
    </message>
    <message>
        <source>Xác nhận thu chi khi chốt ngày</source>
        <translation>Confirm cash in/out at day close</translation>
    </message>
    <message>
        <source>Tự tải dữ liệu hàng hóa</source>
        <translation>Download product data automatically</translation>
    </message>
    <message>
        <source>Chu kỳ làm mới bàn (giây)</source>
        <translation>Table refresh interval (seconds)</translation>
    </message>
    <message>
        <source>Giờ gửi doanh thu tự động</source>
        <translation>Hour of automatic sales sending</translation>
    </message>
    <message>
        <source>Phút gửi doanh thu tự động</source>
        <translation>Minute of automatic sales sending</translation>
    </message>
    <message>
        <source>Tiêu đề phiếu gọi món</source>
        <translation>Order ticket title</translation>
    </message>
    <message>
        <source>Tiêu đề phiếu gọi thêm</source>
        <translation>Added order ticket title</translation>
    </message>
    <message>
        <source>Tiêu đề phiếu hủy món</source>
        <translation>Cancel ticket title</translation>
    </message>
    <message>
        <source>Tiêu đề phiếu in lại</source>
        <translation>Reprint ticket title</translation>
    </message>
    <message>
        <source>Dùng hóa đơn đơn giản</source>
        <translation>Use the simple receipt</translation>
    </message>
    <message>
        <source>Tên hàng trên hóa đơn đơn giản</source>
        <translation>Item name on the simple receipt</translation>
    </message>
    <message>
        <source>Tiêu đề hóa đơn</source>
        <translation>Receipt title</translation>
    </message>
    <message>
        <source>Tiêu đề phiếu khách</source>
        <translation>Order sheet title</translation>
    </message>
    <message>
        <source>Tiêu đề phiếu bếp</source>
        <translation>Kitchen ticket title</translation>
    </message>
    <message>
        <source>In các món của combo trên hóa đơn</source>
        <translation>Print set menu items on the receipt</translation>
    </message>
    <message>
        <source>Hiện các món của combo</source>
        <translation>Show set menu items</translation>
    </message>
    <message>
        <source>Số bản phiếu bếp</source>
        <translation>Kitchen ticket copies</translation>
    </message>
    <message>
        <source>In phiếu khách</source>
        <translation>Print the order sheet</translation>
    </message>
    <message>
        <source>In phiếu khách theo nhóm</source>
        <translation>Print the order sheet by group</translation>
    </message>
    <message>
        <source>In phiếu bếp</source>
        <translation>Print kitchen tickets</translation>
    </message>
    <message>
        <source>Dòng trống đầu hóa đơn</source>
        <translation>Blank lines above the receipt</translation>
    </message>
    <message>
        <source>Dòng trống cuối hóa đơn</source>
        <translation>Blank lines below the receipt</translation>
    </message>
    <message>
        <source>Dòng trống đầu phiếu bếp</source>
        <translation>Blank lines above the kitchen ticket</translation>
    </message>
    <message>
        <source>Dòng trống cuối phiếu bếp</source>
        <translation>Blank lines below the kitchen ticket</translation>
    </message>
    <message>
        <source>Dòng trống đầu phiếu khách</source>
        <translation>Blank lines above the order sheet</translation>
    </message>
    <message>
        <source>Dòng trống cuối phiếu khách</source>
        <translation>Blank lines below the order sheet</translation>
    </message>
    <message>
        <source>Số ký tự mỗi dòng hóa đơn</source>
        <translation>Characters per receipt line</translation>
    </message>
    <message>
        <source>In món giá 0 trên hóa đơn</source>
        <translation>Print zero-price items on the receipt</translation>
    </message>
    <message>
        <source>Cách in phiếu bếp</source>
        <translation>Kitchen ticket layout</translation>
    </message>
    <message>
        <source>Phát âm thanh báo</source>
        <translation>Play a sound</translation>
    </message>
    <message>
        <source>In qua máy in của hệ thống</source>
        <translation>Print through the system printer</translation>
    </message>
    <message>
        <source>Không cắt giấy</source>
        <translation>Do not cut the paper</translation>
    </message>
    <message>
        <source>Đẩy giấy trước khi cắt</source>
        <translation>Feed before cutting</translation>
    </message>
    <message>
        <source>COM%1 chạy tốc độ SRP-350</source>
        <translation>COM%1 runs at SRP-350 speed</translation>
    </message>
    <message>
        <source>In logo cỡ lớn</source>
        <translation>Print a large logo</translation>
    </message>
    <message>
        <source>In logo trên hóa đơn</source>
        <translation>Print the logo on the receipt</translation>
    </message>
    <message>
        <source>Thời gian báo cuộc gọi đến (giây)</source>
        <translation>Incoming call notice (seconds)</translation>
    </message>
    <message>
        <source>Máy in hóa đơn ở cổng song song</source>
        <translation>Receipt printer on the parallel port</translation>
    </message>
    <message>
        <source>Thiết bị ở cổng COM%1</source>
        <translation>Device on COM%1</translation>
    </message>
    <message>
        <source>Cổng song song in tới</source>
        <translation>Parallel port prints to</translation>
    </message>
    <message>
        <source>Máy in bếp ở COM%1</source>
        <translation>Kitchen printer on COM%1</translation>
    </message>
    <message>
        <source>Loại máy in hóa đơn</source>
        <translation>Receipt printer model</translation>
    </message>
    <message>
        <source>Loại máy in bếp</source>
        <translation>Kitchen printer model</translation>
    </message>
    <message>
        <source>Loại màn hình khách (cột)</source>
        <translation>Customer display model (columns)</translation>
    </message>
    <message>
        <source>Loại đầu đọc thẻ</source>
        <translation>Card reader model</translation>
    </message>
    <message>
        <source>Loại máy in phụ %1</source>
        <translation>Extra printer %1 model</translation>
    </message>
    <message>
        <source>Máy in phụ %1</source>
        <translation>Extra printer %1</translation>
    </message>
    <message>
        <source>Cổng của máy in phụ %1</source>
        <translation>Port of extra printer %1</translation>
    </message>
    <message>
        <source>Món của cổng song song in ở</source>
        <translation>Parallel port items print at</translation>
    </message>
    <message>
        <source>Món của COM%1 in ở</source>
        <translation>COM%1 items print at</translation>
    </message>
    <message>
        <source>Món của cổng phụ %1 in ở</source>
        <translation>Extra port %1 items print at</translation>
    </message>
    <message>
        <source>Cổng song song in mọi món</source>
        <translation>Parallel port prints every item</translation>
    </message>
    <message>
        <source>COM%1 in mọi món</source>
        <translation>COM%1 prints every item</translation>
    </message>
    <message>
        <source>Cổng phụ %1 in mọi món</source>
        <translation>Extra port %1 prints every item</translation>
    </message>
    <message>
        <source>Chọn máy in bếp theo món</source>
        <translation>Choose the kitchen printer per item</translation>
    </message>
    <message>
        <source>Dùng mã vạch của cân</source>
        <translation>Use scale barcodes</translation>
    </message>
    <message>
        <source>Mã vạch cân: độ dài mã hàng</source>
        <translation>Scale barcode: item code length</translation>
    </message>
    <message>
        <source>Mã vạch cân: độ dài giá / trọng lượng</source>
        <translation>Scale barcode: price / weight length</translation>
    </message>
    <message>
        <source>Mã vạch cân: độ dài phần thứ ba</source>
        <translation>Scale barcode: third part length</translation>
    </message>
    <message>
        <source>Mã vạch cân: số chữ số lẻ</source>
        <translation>Scale barcode: decimals</translation>
    </message>
    <message>
        <source>Mã vạch cân: chữ số đầu</source>
        <translation>Scale barcode: first digits</translation>
    </message>
    <message>
        <source>Màn hình khách hiện chữ Hàn</source>
        <translation>Customer display shows Korean</translation>
    </message>
    <message>
        <source>Dòng chào 1 trên màn hình khách</source>
        <translation>Customer display greeting 1</translation>
    </message>
    <message>
        <source>Dòng chào 2 trên màn hình khách</source>
        <translation>Customer display greeting 2</translation>
    </message>
    <message>
        <source>Số chữ số của màn hình khách</source>
        <translation>Customer display digits</translation>
    </message>
    <message>
        <source>Quét mã vạch khi gọi món</source>
        <translation>Scan barcodes while ordering</translation>
    </message>
    <message>
        <source>Đọc rãnh 3 của thẻ từ</source>
        <translation>Read track 3 of magnetic cards</translation>
    </message>
    <message>
        <source>Kiểu màn hình bàn</source>
        <translation>Table screen kind</translation>
    </message>
    <message>
        <source>Dùng cân</source>
        <translation>Use a scale</translation>
    </message>
    <message>
        <source>Màu chữ tên bàn</source>
        <translation>Table name colour</translation>
    </message>
    <message>
        <source>Tiền đầu ca khi đăng nhập</source>
        <translation>Opening float at login</translation>
    </message>
    <message>
        <source>Tiền đầu ca cố định (đồng)</source>
        <translation>Fixed opening float (dong)</translation>
    </message>
    <message>
        <source>Ngày bán theo đồng hồ (bán 24 giờ)</source>
        <translation>Business day by the clock (24-hour trading)</translation>
    </message>
    <message>
        <source>Tự chọn ngày bán</source>
        <translation>Choose the business day</translation>
    </message>
    <message>
        <source>Giờ bắt đầu ngày bán (GG:PP)</source>
        <translation>Business day starts at (HH:MM)</translation>
    </message>
    <message>
        <source>Chế độ quầy (số đơn thay cho bàn)</source>
        <translation>Counter mode (order numbers instead of tables)</translation>
    </message>
    <message>
        <source>Không tính phí phục vụ cho hàng không thuế</source>
        <translation>No service charge on tax-free items</translation>
    </message>
    <message>
        <source>Trừ kho khi bán</source>
        <translation>Deduct stock on sale</translation>
    </message>
    <message>
        <source>Ghi lý do khi hủy hóa đơn</source>
        <translation>Record a reason when a bill is cancelled</translation>
    </message>
    <message>
        <source>Phí phục vụ đã gồm trong giá</source>
        <translation>Service charge included in prices</translation>
    </message>
    <message>
        <source>Dùng giá mở (nhập giá khi bán)</source>
        <translation>Use open prices (price entered at sale)</translation>
    </message>
    <message>
        <source>Giá trên thực đơn nghĩa là &quot;hỏi giá&quot;</source>
        <translation>Menu price means &quot;ask the price&quot;</translation>
    </message>
    <message>
        <source>Hỏi lý do khi hủy món</source>
        <translation>Ask a reason when an item is cancelled</translation>
    </message>
    <message>
        <source>Cho gọi món giá 0</source>
        <translation>Allow zero-price items</translation>
    </message>
    <message>
        <source>Dấu của món combo</source>
        <translation>Mark of set menu items</translation>
    </message>
    <message>
        <source>Dấu của món tặng</source>
        <translation>Mark of free items</translation>
    </message>
    <message>
        <source>Cách làm tròn tổng tiền</source>
        <translation>Total rounding</translation>
    </message>
    <message>
        <source>Làm tròn tới</source>
        <translation>Round to</translation>
    </message>
    <message>
        <source>Thuế GTGT</source>
        <translation>VAT</translation>
    </message>
    <message>
        <source>Tính phí phục vụ</source>
        <translation>Charge service</translation>
    </message>
    <message>
        <source>Tính thuế cho mọi mặt hàng</source>
        <translation>Tax every item</translation>
    </message>
    <message>
        <source>Phí phục vụ (%)</source>
        <translation>Service charge (%)</translation>
    </message>
    <message>
        <source>Cho bán nợ</source>
        <translation>Allow credit sales</translation>
    </message>
    <message>
        <source>Dùng phiếu quà tặng</source>
        <translation>Use gift vouchers</translation>
    </message>
    <message>
        <source>Xác thực phiếu quà tặng</source>
        <translation>Check gift vouchers</translation>
    </message>
    <message>
        <source>Nhận phiếu quà tặng của nơi khác</source>
        <translation>Accept other shops&apos; gift vouchers</translation>
    </message>
    <message>
        <source>Không thối tiền thừa của phiếu quà tặng</source>
        <translation>No change for gift vouchers</translation>
    </message>
    <message>
        <source>Chỉ thối tiền thừa trên mức dưới đây</source>
        <translation>Change only above the level below</translation>
    </message>
    <message>
        <source>Mức được thối tiền thừa (%)</source>
        <translation>Level for change (%)</translation>
    </message>
    <message>
        <source>Phải gọi món trước khi thanh toán</source>
        <translation>Order before payment</translation>
    </message>
    <message>
        <source>Nút đơn mới</source>
        <translation>New order key</translation>
    </message>
    <message>
        <source>Nút gọi thêm</source>
        <translation>Add order key</translation>
    </message>
    <message>
        <source>Nút hủy đơn</source>
        <translation>Cancel order key</translation>
    </message>
    <message>
        <source>Không cho giảm giá cả đơn</source>
        <translation>No whole-order discount</translation>
    </message>
    <message>
        <source>Cho giảm giá từng món</source>
        <translation>Allow item discounts</translation>
    </message>
    <message>
        <source>Cho giảm giá trên tạm tính</source>
        <translation>Allow subtotal discounts</translation>
    </message>
    <message>
        <source>Ghi hàng hỏng</source>
        <translation>Record spoiled goods</translation>
    </message>
    <message>
        <source>Dùng quầy lễ tân</source>
        <translation>Use the front desk</translation>
    </message>
    <message>
        <source>Thanh toán bằng phiếu quà tặng</source>
        <translation>Pay by gift voucher</translation>
    </message>
    <message>
        <source>Thanh toán chia phần</source>
        <translation>Split payment</translation>
    </message>
    <message>
        <source>Thanh toán bằng điểm</source>
        <translation>Pay by points</translation>
    </message>
    <message>
        <source>Nhập thẻ bằng tay</source>
        <translation>Enter cards by hand</translation>
    </message>
    <message>
        <source>Thẻ trả trước</source>
        <translation>Prepaid cards</translation>
    </message>
    <message>
        <source>In hóa đơn sau khi thanh toán</source>
        <translation>Print the receipt after payment</translation>
    </message>
    <message>
        <source>Dòng cuối hóa đơn %1</source>
        <translation>Receipt footer line %1</translation>
    </message>
    <message>
        <source>Tên cửa hàng</source>
        <translation>Shop name</translation>
    </message>
    <message>
        <source>Chủ cửa hàng</source>
        <translation>Owner</translation>
    </message>
    <message>
        <source>Mã số thuế</source>
        <translation>Tax number</translation>
    </message>
    <message>
        <source>Điện thoại</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Địa chỉ</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Mã cửa hàng</source>
        <translation>Shop code</translation>
    </message>
    <message>
        <source>Mã công ty</source>
        <translation>Company code</translation>
    </message>
    <message>
        <source>Số máy bán hàng (1 đến 9999)</source>
        <translation>Till number (1 to 9999)</translation>
    </message>
    <message>
        <source>Máy chủ cơ sở dữ liệu (để trống: ngay trên máy này)</source>
        <translation>Database server (empty: this computer)</translation>
    </message>
    <message>
        <source>Loại cơ sở dữ liệu</source>
        <translation>Database kind</translation>
    </message>
    <message>
        <source>Kiểu dòng hóa đơn</source>
        <translation>Receipt line style</translation>
    </message>
    <message>
        <source>Chữ thay cho &quot;bán nợ&quot; trên báo cáo</source>
        <translation>Word for &quot;on credit&quot; on reports</translation>
    </message>
    <message>
        <source>Chữ thay cho &quot;phiếu quà tặng&quot; trên báo cáo</source>
        <translation>Word for &quot;gift voucher&quot; on reports</translation>
    </message>
    <message>
        <source>In tên món trên hóa đơn</source>
        <translation>Print item names on the receipt</translation>
    </message>
    <message>
        <source>In cả món đã gọi trên phiếu bếp</source>
        <translation>Print earlier items on kitchen tickets</translation>
    </message>
    <message>
        <source>In to địa chỉ giao hàng</source>
        <translation>Print the delivery address large</translation>
    </message>
    <message>
        <source>In to số điện thoại giao hàng</source>
        <translation>Print the delivery phone number large</translation>
    </message>
    <message>
        <source>In hóa đơn khi chia phần</source>
        <translation>Print a receipt for split payments</translation>
    </message>
    <message>
        <source>In ghi chú trên phiếu khách</source>
        <translation>Print notes on the order sheet</translation>
    </message>
    <message>
        <source>In phiếu bếp khi sửa đơn</source>
        <translation>Print kitchen tickets when an order changes</translation>
    </message>
    <message>
        <source>In số khách trên phiếu chờ</source>
        <translation>Print the guest count on waiting tickets</translation>
    </message>
    <message>
        <source>Số bản phiếu chờ</source>
        <translation>Waiting ticket copies</translation>
    </message>
    <message>
        <source>In phiếu khách ở máy in bếp</source>
        <translation>Print the order sheet on the kitchen printer</translation>
    </message>
    <message>
        <source>Máy in bếp in phiếu khách</source>
        <translation>Kitchen printer for order sheets</translation>
    </message>
    <message>
        <source>Phiếu khách không in tên cửa hàng</source>
        <translation>Order sheet without the shop name</translation>
    </message>
    <message>
        <source>Phiếu khách không in thông tin thành viên</source>
        <translation>Order sheet without member details</translation>
    </message>
    <message>
        <source>In hóa đơn giao hàng</source>
        <translation>Print delivery receipts</translation>
    </message>
    <message>
        <source>In phiếu khách giao hàng (bản 1)</source>
        <translation>Print delivery order sheet (copy 1)</translation>
    </message>
    <message>
        <source>In phiếu khách giao hàng (bản 2)</source>
        <translation>Print delivery order sheet (copy 2)</translation>
    </message>
    <message>
        <source>In đơn giá trên hóa đơn</source>
        <translation>Print unit prices on the receipt</translation>
    </message>
    <message>
        <source>Cỡ chữ phiếu bếp</source>
        <translation>Kitchen ticket font size</translation>
    </message>
    <message>
        <source>Tên món hai dòng trên hóa đơn</source>
        <translation>Item names on two receipt lines</translation>
    </message>
    <message>
        <source>Tiêu đề phiếu bếp chữ to</source>
        <translation>Large kitchen ticket title</translation>
    </message>
    <message>
        <source>Tên món phiếu bếp chữ to</source>
        <translation>Large item names on kitchen tickets</translation>
    </message>
    <message>
        <source>In ghi chú cuối phiếu bếp</source>
        <translation>Print a note at the end of kitchen tickets</translation>
    </message>
    <message>
        <source>Ghi chú phiếu bếp %1</source>
        <translation>Kitchen ticket note %1</translation>
    </message>
    <message>
        <source>Hóa đơn: in phần %1</source>
        <translation>Receipt: print part %1</translation>
    </message>
    <message>
        <source>Phiếu bếp: in phần %1</source>
        <translation>Kitchen ticket: print part %1</translation>
    </message>
    <message>
        <source>Phiếu bếp: in phần 9</source>
        <translation>Kitchen ticket: print part 9</translation>
    </message>
    <message>
        <source>Phiếu bếp: chữ to phần %1</source>
        <translation>Kitchen ticket: large part %1</translation>
    </message>
    <message>
        <source>Số bản hóa đơn</source>
        <translation>Receipt copies</translation>
    </message>
    <message>
        <source>In phiếu thưởng</source>
        <translation>Print reward coupons</translation>
    </message>
    <message>
        <source>Tỉ lệ phiếu thưởng (%)</source>
        <translation>Reward coupon rate (%)</translation>
    </message>
    <message>
        <source>Ghi chú phiếu thưởng %1</source>
        <translation>Reward coupon note %1</translation>
    </message>
    <message>
        <source>In số tiền trên phiếu bếp</source>
        <translation>Print amounts on kitchen tickets</translation>
    </message>
    <message>
        <source>Hỏi trước khi in phiếu khách</source>
        <translation>Ask before printing the order sheet</translation>
    </message>
    <message>
        <source>Dùng tổng đài báo số gọi đến</source>
        <translation>Use caller ID</translation>
    </message>
    <message>
        <source>Máy để bàn</source>
        <translation>Desktop till</translation>
    </message>
    <message>
        <source>Chế độ bán lẻ</source>
        <translation>Retail mode</translation>
    </message>
    <message>
        <source>Bàn bị khóa</source>
        <translation>Tables locked</translation>
    </message>
    <message>
        <source>Hiện nút xóa</source>
        <translation>Show the delete key</translation>
    </message>
    <message>
        <source>Tự lấy số đơn lớn nhất</source>
        <translation>Take the highest order number</translation>
    </message>
    <message>
        <source>Hỏi hóa đơn tiền mặt khi gọi món</source>
        <translation>Ask for a cash receipt when ordering</translation>
    </message>
    <message>
        <source>Hỏi thẻ khi trả tiền mặt</source>
        <translation>Ask for a card when paying cash</translation>
    </message>
    <message>
        <source>Xóa danh sách đơn sau khi thanh toán</source>
        <translation>Clear the order list after payment</translation>
    </message>
    <message>
        <source>Cỡ chữ danh sách đơn</source>
        <translation>Order list font size</translation>
    </message>
    <message>
        <source>Tùy chọn danh sách đơn</source>
        <translation>Order list options</translation>
    </message>
    <message>
        <source>In phiếu khách khi hủy</source>
        <translation>Print the order sheet on cancel</translation>
    </message>
    <message>
        <source>Nhóm thực đơn bị khóa (ví dụ ,1,3,)</source>
        <translation>Locked menu groups (e.g. ,1,3,)</translation>
    </message>
    <message>
        <source>Chia khách</source>
        <translation>Split guests</translation>
    </message>
    <message>
        <source>Giao hàng qua dịch vụ ngoài</source>
        <translation>Delivery through an outside service</translation>
    </message>
    <message>
        <source>Hiện đơn gọi lại</source>
        <translation>Show recalled orders</translation>
    </message>
    <message>
        <source>Màn hình giao hàng mới</source>
        <translation>New delivery screen</translation>
    </message>
    <message>
        <source>Gọi khách bằng tên</source>
        <translation>Call guests by name</translation>
    </message>
    <message>
        <source>Tích điểm cho khách</source>
        <translation>Points for customers</translation>
    </message>
    <message>
        <source>Tích điểm theo đơn</source>
        <translation>Points per order</translation>
    </message>
    <message>
        <source>Tích điểm theo số món</source>
        <translation>Points per item</translation>
    </message>
    <message>
        <source>Tặng điểm cho khách mới</source>
        <translation>Points for new customers</translation>
    </message>
    <message>
        <source>Điểm mỗi đơn</source>
        <translation>Points per order</translation>
    </message>
    <message>
        <source>Điểm mỗi món</source>
        <translation>Points per item</translation>
    </message>
    <message>
        <source>Điểm cho khách mới</source>
        <translation>Points for a new customer</translation>
    </message>
    <message>
        <source>Tên gọi khách mới</source>
        <translation>Name for a new customer</translation>
    </message>
    <message>
        <source>Màu nút đang chọn</source>
        <translation>Selected key colour</translation>
    </message>
    <message>
        <source>Màu nút không chọn</source>
        <translation>Unselected key colour</translation>
    </message>
    <message>
        <source>Màu món đặc biệt</source>
        <translation>Special item colour</translation>
    </message>
    <message>
        <source>Màu món bị phàn nàn</source>
        <translation>Complaint item colour</translation>
    </message>
    <message>
        <source>Bàn chờ mốc %1 (phút)</source>
        <translation>Waiting table step %1 (minutes)</translation>
    </message>
    <message>
        <source>Màu bàn chờ mốc %1</source>
        <translation>Waiting table colour %1</translation>
    </message>
    <message>
        <source>Ẩn nút đăng ký</source>
        <translation>Hide the register key</translation>
    </message>
    <message>
        <source>Dùng giao hàng</source>
        <translation>Use delivery</translation>
    </message>
    <message>
        <source>Dùng đặt bàn trước</source>
        <translation>Use reservations</translation>
    </message>
    <message>
        <source>Phải đăng nhập khi xóa món</source>
        <translation>Login needed to delete items</translation>
    </message>
    <message>
        <source>In phiếu hủy món</source>
        <translation>Print cancel tickets</translation>
    </message>
    <message>
        <source>Khóa thanh toán ở màn hình gọi món</source>
        <translation>Lock payment on the order screen</translation>
    </message>
    <message>
        <source>Hiện món đã hủy</source>
        <translation>Show cancelled items</translation>
    </message>
    <message>
        <source>In phiếu bếp khi chuyển bàn</source>
        <translation>Print kitchen tickets on table moves</translation>
    </message>
    <message>
        <source>In hóa đơn khi chuyển bàn</source>
        <translation>Print a receipt on table moves</translation>
    </message>
    <message>
        <source>In số đơn trên phiếu bếp</source>
        <translation>Print order numbers on kitchen tickets</translation>
    </message>
    <message>
        <source>In số đơn trên hóa đơn</source>
        <translation>Print order numbers on receipts</translation>
    </message>
    <message>
        <source>Dùng màn hình bếp</source>
        <translation>Use the kitchen screen</translation>
    </message>
    <message>
        <source>Một quyền cho mọi lần hủy</source>
        <translation>One right for every cancellation</translation>
    </message>
    <message>
        <source>Chốt ngày riêng từng máy</source>
        <translation>Close the day per till</translation>
    </message>
    <message>
        <source>Nhân viên chỉ thấy thu chi của mình</source>
        <translation>Staff see only their own cash in/out</translation>
    </message>
    <message>
        <source>Mở ngăn kéo khi xóa đơn</source>
        <translation>Open the drawer when an order is deleted</translation>
    </message>
    <message>
        <source>Chế độ số chờ</source>
        <translation>Waiting number mode</translation>
    </message>
    <message>
        <source>Chế độ tiệm tóc</source>
        <translation>Hair salon mode</translation>
    </message>
    <message>
        <source>Cập nhật hàng hóa ngay</source>
        <translation>Update products at once</translation>
    </message>
    <message>
        <source>Quét thẻ nhân viên</source>
        <translation>Scan staff cards</translation>
    </message>
    <message>
        <source>Cho hủy hóa đơn trả bằng thẻ</source>
        <translation>Allow cancelling card bills</translation>
    </message>
    <message>
        <source>Tự xác nhận giao dịch</source>
        <translation>Confirm transactions automatically</translation>
    </message>
    <message>
        <source>Cho hủy giao dịch thẻ</source>
        <translation>Allow cancelling card transactions</translation>
    </message>
    <message>
        <source>Tiền tố thẻ nhân viên</source>
        <translation>Staff card prefix</translation>
    </message>
    <message>
        <source>Cỡ chữ nút thực đơn</source>
        <translation>Menu key font size</translation>
    </message>
    <message>
        <source>Cỡ nút bàn</source>
        <translation>Table key size</translation>
    </message>
    <message>
        <source>Bán hàng</source>
        <translation>Sales</translation>
    </message>
    <message>
        <source>Kết nối</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>Tiêu đề phiếu</source>
        <translation>Ticket titles</translation>
    </message>
    <message>
        <source>Thiết bị</source>
        <translation>Devices</translation>
    </message>
    <message>
        <source>Bàn và ngày bán</source>
        <translation>Tables and business day</translation>
    </message>
    <message>
        <source>Tiền và thanh toán</source>
        <translation>Money and payment</translation>
    </message>
    <message>
        <source>Cửa hàng</source>
        <translation>Shop</translation>
    </message>
    <message>
        <source>Tùy chọn in</source>
        <translation>Print options</translation>
    </message>
    <message>
        <source>Tùy chọn khác</source>
        <translation>Other options</translation>
    </message>
    <message>
        <source>Đếm tiền theo mệnh giá khi kết thúc ngày</source>
        <translation>Count the drawer note by note at the day close</translation>
    </message>
    <message>
        <source>Thư mục sao lưu (trống: backup trong thư mục máy)</source>
        <translation>Backup folder (empty: backup in the home folder)</translation>
    </message>
    <message>
        <source>Số bản sao lưu giữ lại</source>
        <translation>Backups kept</translation>
    </message>
    <message>
        <source>Giữ nhật ký (ngày)</source>
        <translation>Keep logs (days)</translation>
    </message>
</context>
<context>
    <name>SettingDefaults</name>
    <message>
        <source>신규회원</source>
        <translation>New member</translation>
    </message>
    <message>
        <source>외상</source>
        <translation>On credit</translation>
    </message>
    <message>
        <source>상품권</source>
        <translation>Gift voucher</translation>
    </message>
    <message>
        <source>&lt;영수증&gt;</source>
        <translation>&lt;Receipt&gt;</translation>
    </message>
    <message>
        <source>&lt;고객주문서&gt;</source>
        <translation>&lt;Order sheet&gt;</translation>
    </message>
    <message>
        <source>&lt;주방주문서&gt;</source>
        <translation>&lt;Kitchen order&gt;</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>Added</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>재발행</source>
        <translation>Reprint</translation>
    </message>
    <message>
        <source>찾아주셔서 감사합니다.</source>
        <translation>Thank you for coming.</translation>
    </message>
</context>
<context>
    <name>SettingsForm</name>
    <message>
        <source>부가세 적용안함 모드에서는 사용할 수 없습니다.</source>
        <translation>Not available while VAT is not applied.</translation>
    </message>
    <message>
        <source>계산창 대분류 표시 가능모드에서는 사용할 수 없습니다.</source>
        <translation>Not available while the payment view shows main groups.</translation>
    </message>
    <message>
        <source>소계할인 가능모드에서는 사용할 수 없습니다.</source>
        <translation>Not available while subtotal discounts are on.</translation>
    </message>
    <message>
        <source>24시간 영업모드를 먼저 선택하십시요.</source>
        <translation>Choose 24-hour trading first.</translation>
    </message>
    <message>
        <source>%1 phải là bật hoặc tắt.</source>
        <translation>%1 must be on or off.</translation>
    </message>
    <message>
        <source>Hãy chọn %1 trong danh sách.</source>
        <translation>Choose %1 from the list.</translation>
    </message>
    <message>
        <source>%1 phải là số nguyên từ %2 đến %3.</source>
        <translation>%1 must be a whole number from %2 to %3.</translation>
    </message>
    <message>
        <source>%1 phải là số từ %2 đến %3.</source>
        <translation>%1 must be a number from %2 to %3.</translation>
    </message>
    <message>
        <source>%1 phải là giờ dạng GG:PP, ví dụ 06:00.</source>
        <translation>%1 must be a time HH:MM, for example 06:00.</translation>
    </message>
    <message>
        <source>%1 phải là số nguyên từ 1 đến 9999.</source>
        <translation>%1 must be a whole number from 1 to 9999.</translation>
    </message>
    <message>
        <source>%1 phải để trống hoặc là số nguyên từ %2 đến %3.</source>
        <translation>%1 must be empty or a whole number from %2 to %3.</translation>
    </message>
    <message>
        <source>부가세 적용안함 모드에서는 모든상품과세적용 기능을 사용할 수 없습니다.</source>
        <translation>While VAT is not applied, taxing every item is not available.</translation>
    </message>
    <message>
        <source>부가세 적용안함 모드에서는 계산창 대분류 표시 가능을 사용할 수 없습니다.</source>
        <translation>While VAT is not applied, showing main groups in the payment view is not available.</translation>
    </message>
    <message>
        <source>객수 입력창 없이 주메뉴로 설정된 메뉴들의 갯수로 인원수 자동세팅</source>
        <translation>No guest count dialog: the guest count is the number of main dishes ordered</translation>
    </message>
    <message>
        <source>기본설정으로 변경하시겠습니까?</source>
        <translation>Reset to the default settings?</translation>
    </message>
    <message>
        <source>(주의)설정하셨던 옵션들이 모두 해제됩니다.</source>
        <translation>(Note) Every option you set will be cleared.</translation>
    </message>
    <message>
        <source>Một số thiết lập sẽ có hiệu lực sau khi khởi động lại chương trình.</source>
        <translation>Some settings take effect after the program restarts.</translation>
    </message>
    <message>
        <source>Không ghi được tệp %1. Thiết lập chưa được lưu.</source>
        <translation>Could not write the file %1. The settings were not saved.</translation>
    </message>
    <message>
        <source>Không ghi được tệp %1. Vị trí cơ sở dữ liệu chưa được lưu.</source>
        <translation>Could not write the file %1. The database location was not saved.</translation>
    </message>
    <message>
        <source>Không ghi được tệp %1.</source>
        <translation>Could not write the file %1.</translation>
    </message>
    <message>
        <source>Không chạy được chương trình %1.</source>
        <translation>Could not start the program %1.</translation>
    </message>
    <message>
        <source>Hãy chọn một bộ ảnh bàn trước.</source>
        <translation>Choose a table picture set first.</translation>
    </message>
    <message>
        <source>Không tìm thấy ảnh bàn:</source>
        <translation>Table pictures not found:</translation>
    </message>
    <message>
        <source>Không chép được ảnh %1.</source>
        <translation>Could not copy the picture %1.</translation>
    </message>
    <message>
        <source>적용되었습니다.</source>
        <translation>Applied.</translation>
    </message>
    <message>
        <source>Chưa đặt mật khẩu quản trị: mã đăng nhập 9999 với mật khẩu mặc định vẫn vào được.</source>
        <translation>No administrator password is set: login 9999 with the default password still works.</translation>
    </message>
    <message>
        <source>Mật khẩu quản trị phải gồm 4 đến 8 chữ số. Mật khẩu chưa được đặt.</source>
        <translation>The administrator password must have 4 to 8 digits. The password was not set.</translation>
    </message>
    <message>
        <source>Hai lần nhập không giống nhau. Mật khẩu chưa được đặt.</source>
        <translation>The two entries differ. The password was not set.</translation>
    </message>
    <message>
        <source>Không ghi được tệp %1. Mật khẩu chưa được đặt.</source>
        <translation>Could not write the file %1. The password was not set.</translation>
    </message>
    <message>
        <source>Đã đặt mật khẩu quản trị. Mật khẩu mặc định của mã 9999 không còn dùng được.</source>
        <translation>The administrator password is set. The default password of login 9999 no longer works.</translation>
    </message>
    <message>
        <source>(chưa đặt: không tải hàng về)</source>
        <translation>(not set: no product download)</translation>
    </message>
</context>
<context>
    <name>SettingsLoader</name>
    <message>
        <source>PosNo=%1 trong ORBANA.ini không phải số máy từ 1 đến 9999.</source>
        <translation>PosNo=%1 in ORBANA.ini is not a till number from 1 to 9999.</translation>
    </message>
</context>
<context>
    <name>SimpleReceipt</name>
    <message>
        <source>상품명</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>수량   단가     금 액 </source>
        <translation>  Qt   Price    Amount</translation>
    </message>
    <message>
        <source>합계금액 : </source>
        <translation>Total : </translation>
    </message>
    <message>
        <source>판매일시 : </source>
        <translation>Sold at : </translation>
    </message>
    <message>
        <source>결재방법 : </source>
        <translation>Paid by : </translation>
    </message>
    <message>
        <source>현금</source>
        <translation>Cash</translation>
    </message>
</context>
<context>
    <name>StaffMaintenance</name>
    <message>
        <source>Xin vui lòng nhập</source>
        <translation>Please enter</translation>
    </message>
    <message>
        <source>đã Được quy định</source>
        <translation>This ID is already registered.</translation>
    </message>
    <message>
        <source>Đã được xử lý.</source>
        <translation>Done.</translation>
    </message>
    <message>
        <source>lựa chọn</source>
        <translation>Please choose a user.</translation>
    </message>
    <message>
        <source>ID đã bị xóa., Tái sử dụng Bạn có chắc chắn bạn muốn?</source>
        <translation>This ID was deleted. Use it again?</translation>
    </message>
    <message>
        <source>ID đã được đăng ký. Sửa người dùng này?</source>
        <translation>This ID is registered. Edit this user?</translation>
    </message>
    <message>
        <source>Có bất kỳ lỗi</source>
        <translation>An error occurred: </translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Không thể kết nối với cơ sở dữ liệu..</source>
        <translation>Cannot connect to the database.</translation>
    </message>
    <message>
        <source>Hãy chạy kiểm tra một lần nữa.</source>
        <translation>Please check and start again.</translation>
    </message>
    <message>
        <source>Chương trình cũ hơn cơ sở dữ liệu (phiên bản %1, chương trình: %2).</source>
        <translation>The program is older than the database (version %1, program: %2).</translation>
    </message>
    <message>
        <source>Hãy cài đặt chương trình mới hơn.</source>
        <translation>Please install a newer program.</translation>
    </message>
    <message>
        <source>Cơ sở dữ liệu không có các bảng của chương trình bán hàng.</source>
        <translation>The database has none of the till&apos;s tables.</translation>
    </message>
    <message>
        <source>Hãy kiểm tra DBPATH trong Servers.ini, hoặc tạo cơ sở dữ liệu mới bằng tav --init-db.</source>
        <translation>Check DBPATH in Servers.ini, or create a new database with tav --init-db.</translation>
    </message>
    <message>
        <source>Không thể nâng cấp cơ sở dữ liệu.</source>
        <translation>The database cannot be upgraded.</translation>
    </message>
    <message>
        <source>Cơ sở dữ liệu vẫn như cũ.</source>
        <translation>The database is left as it was.</translation>
    </message>
    <message>
        <source>Máy số %1 đang chạy trên cơ sở dữ liệu này.</source>
        <translation>Terminal %1 is already running on this database.</translation>
    </message>
</context>
<context>
    <name>TableLoader</name>
    <message>
        <source>HTABLE Table Loading Error - Hãy khởi động lại</source>
        <translation>HTABLE Table Loading Error - Please restart</translation>
    </message>
    <message>
        <source>HTABLE_SUB Table Loading Error - Hãy khởi động lại</source>
        <translation>HTABLE_SUB Table Loading Error - Please restart</translation>
    </message>
    <message>
        <source>HTABLE Table Loading Error 2 - Hãy khởi động lại</source>
        <translation>HTABLE Table Loading Error 2 - Please restart</translation>
    </message>
</context>
<context>
    <name>TableSaver</name>
    <message>
        <source>Số tiền khác nhau..</source>
        <translation>The amounts differ.</translation>
    </message>
</context>
<context>
    <name>TfmCalcView</name>
    <message>
        <source>Thanh toán</source>
        <translation>Payment</translation>
    </message>
    <message>
        <source>Tên món</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Đơn giá</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Giảm</source>
        <translation>DC</translation>
    </message>
    <message>
        <source>Thành tiền</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Tổng tiền hàng</source>
        <translation>Goods total</translation>
    </message>
    <message>
        <source>Giảm giá</source>
        <translation>Discount</translation>
    </message>
    <message>
        <source>Phí dịch vụ</source>
        <translation>Service charge</translation>
    </message>
    <message>
        <source>Trong đó thuế VAT</source>
        <translation>Of which VAT</translation>
    </message>
    <message>
        <source>Thuế VAT</source>
        <translation>VAT</translation>
    </message>
    <message>
        <source>Làm tròn</source>
        <translation>Rounding</translation>
    </message>
    <message>
        <source>Cần thu</source>
        <translation>To pay</translation>
    </message>
    <message>
        <source>Quay lại</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Thẻ</source>
        <translation>Card</translation>
    </message>
    <message>
        <source>Tiền mặt</source>
        <translation>Cash</translation>
    </message>
    <message>
        <source>SL</source>
        <translation>Qty</translation>
    </message>
</context>
<context>
    <name>TfmCalendar</name>
    <message>
        <source>Đóng</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>vi_VN</source>
        <translation>en_GB</translation>
    </message>
</context>
<context>
    <name>TfmCalendar2</name>
    <message>
        <source>1 ngày</source>
        <translation>1 day</translation>
    </message>
    <message>
        <source>7 ngày</source>
        <translation>7 days</translation>
    </message>
    <message>
        <source>30 ngày</source>
        <translation>30 days</translation>
    </message>
    <message>
        <source>Đến = Từ</source>
        <translation>To = From</translation>
    </message>
    <message>
        <source>Từ = Đến</source>
        <translation>From = To</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Đóng</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Từ ngày</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Đến ngày</source>
        <translation>To</translation>
    </message>
    <message>
        <source>vi_VN</source>
        <translation>en_GB</translation>
    </message>
</context>
<context>
    <name>TfmCashCheck</name>
    <message>
        <source>Kiểm tra tiền mặt</source>
        <translation>Cash check</translation>
    </message>
    <message>
        <source>Lịch</source>
        <translation>Calendar</translation>
    </message>
    <message>
        <source>Xem</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Đóng</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Có bất kỳ lỗi : </source>
        <translation>An error occurred : </translation>
    </message>
</context>
<context>
    <name>TfmCashCount</name>
    <message>
        <source>Đếm tiền</source>
        <translation>Count notes</translation>
    </message>
    <message>
        <source>Mệnh giá</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Số tờ</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Thành tiền</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Tổng cộng</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Nhập</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Đóng</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TfmCloseSale</name>
    <message>
        <source>Kết thúc ngày</source>
        <translation>Day close</translation>
    </message>
    <message>
        <source>Ngày</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Nhân viên</source>
        <translation>Staff</translation>
    </message>
    <message>
        <source>Chuẩn bị tiền</source>
        <translation>Opening float</translation>
    </message>
    <message>
        <source>tiền mặt</source>
        <translation>Cash</translation>
    </message>
    <message>
        <source>Thẻ tín dụng</source>
        <translation>Card</translation>
    </message>
    <message>
        <source>Phiếu quà tặng</source>
        <translation>Vouchers</translation>
    </message>
    <message>
        <source>P O I N T</source>
        <translation>P O I N T</translation>
    </message>
    <message>
        <source>Chấn thương</source>
        <translation>On account</translation>
    </message>
    <message>
        <source>Giảm giá</source>
        <translation>Discount</translation>
    </message>
    <message>
        <source>Phục vụ</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Mất</source>
        <translation>Loss</translation>
    </message>
    <message>
        <source>gửi</source>
        <translation>Cash in</translation>
    </message>
    <message>
        <source>rút</source>
        <translation>Cash out</translation>
    </message>
    <message>
        <source>hoàn trả</source>
        <translation>Change paid back</translation>
    </message>
    <message>
        <source>không hoàn trả</source>
        <translation>Voucher remainder kept</translation>
    </message>
    <message>
        <source>+Rút gọn</source>
        <translation>+Rounding cut</translation>
    </message>
    <message>
        <source>Tiền phải có</source>
        <translation>Cash expected</translation>
    </message>
    <message>
        <source>Tiền đếm được</source>
        <translation>Cash counted</translation>
    </message>
    <message>
        <source>Chênh lệch</source>
        <translation>Over/short</translation>
    </message>
    <message>
        <source>Đếm tiền</source>
        <translation>Count notes</translation>
    </message>
    <message>
        <source>Tiền mặt hiện tại</source>
        <translation>Cash in the drawer</translation>
    </message>
    <message>
        <source>Tra cứu</source>
        <translation>Look up</translation>
    </message>
    <message>
        <source>Đổi thu ngân</source>
        <translation>Cashier change</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Hạn chót hủy bỏ</source>
        <translation>Cancel close</translation>
    </message>
    <message>
        <source>Đóng</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Xem</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Số</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Số tiền</source>
        <translation>Amount</translation>
    </message>
</context>
<context>
    <name>TfmDUAL</name>
    <message>
        <source>Màn hình khách hàng</source>
        <translation>Customer display</translation>
    </message>
    <message>
        <source>Tổng cộng</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Giảm giá</source>
        <translation>Discount</translation>
    </message>
    <message>
        <source>Phải trả</source>
        <translation>To pay</translation>
    </message>
    <message>
        <source>Tiền mặt</source>
        <translation>Cash</translation>
    </message>
    <message>
        <source>Thẻ</source>
        <translation>Card</translation>
    </message>
    <message>
        <source>Phiếu quà tặng</source>
        <translation>Voucher</translation>
    </message>
    <message>
        <source>Tiền thối lại</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Tên sản phẩm</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Số</source>
        <translation>Qty</translation>
    </message>
    <message>
        <source>Số tiền</source>
        <translation>Amount</translation>
    </message>
</context>
<context>
    <name>TfmDirStockReg</name>
    <message>
        <source>신규상품</source>
        <translation>New product</translation>
    </message>
    <message>
        <source>상품코드를 입력하십시요.</source>
        <translation>Please enter the product code.</translation>
    </message>
    <message>
        <source>새상품등록중 오류 입력중인 자료를 확인하십시요.</source>
        <translation>Error while registering the new product; please check the data entered.</translation>
    </message>
    <message>
        <source>이미등록되어있는 코드입니다.</source>
        <translation>This code is already registered.</translation>
    </message>
    <message>
        <source>Đăng ký hàng mới</source>
        <translation>Register new product</translation>
    </message>
    <message>
        <source>Mã hàng</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Tên hàng</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Giá bán</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Thuế</source>
        <translation>Tax</translation>
    </message>
    <message>
        <source>Đăng ký</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>Hủy</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>과세</source>
        <translation>Taxed</translation>
    </message>
    <message>
        <source>면세</source>
        <translation>Tax-free</translation>
    </message>
</context>
<context>
    <name>TfmDualENV</name>
    <message>
        <source>Màn hình khách hàng</source>
        <translation>Customer display</translation>
    </message>
    <message>
        <source>보조모니터 사용</source>
        <translation>Use the customer display</translation>
    </message>
    <message>
        <source>Tệp %1</source>
        <translation>File %1</translation>
    </message>
    <message>
        <source>Hãy nhập vào một điều khoản quảng cáo</source>
        <translation>Type an advertising line</translation>
    </message>
    <message>
        <source>Chữ chạy</source>
        <translation>Running text</translation>
    </message>
    <message>
        <source>Màn hình</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>Chọn tệp</source>
        <translation>Choose file</translation>
    </message>
    <message>
        <source>Xóa ô</source>
        <translation>Clear box</translation>
    </message>
    <message>
        <source>Xem thử</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Đặt lại</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Lưu</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Đóng</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Màn hình thứ hai (tự chọn)</source>
        <translation>Second screen (automatic)</translation>
    </message>
    <message>
        <source>Tệp Flash (.swf) không phát được trên máy này.</source>
        <translation>Flash files (.swf) cannot play on this till.</translation>
    </message>
</context>
<context>
    <name>TfmENV_SUB</name>
    <message>
        <source> (luôn bật)</source>
        <translation> (always on)</translation>
    </message>
    <message>
        <source>Thiết lập máy bán hàng</source>
        <translation>Till settings</translation>
    </message>
    <message>
        <source>Mã giá mở</source>
        <translation>Open price codes</translation>
    </message>
    <message>
        <source>Lý do hủy món</source>
        <translation>Cancel reasons</translation>
    </message>
    <message>
        <source>Loại phiếu quà tặng</source>
        <translation>Gift voucher kinds</translation>
    </message>
    <message>
        <source>Dual Monitor</source>
        <translation>Dual Monitor</translation>
    </message>
    <message>
        <source>CSDL trên máy này</source>
        <translation>Database on this computer</translation>
    </message>
    <message>
        <source>Gửi mã cửa hàng, đặt lại địa chỉ web</source>
        <translation>Send shop code, reset web address</translation>
    </message>
    <message>
        <source>Gửi mã cửa hàng</source>
        <translation>Send shop code</translation>
    </message>
    <message>
        <source>Logo hóa đơn</source>
        <translation>Receipt logo</translation>
    </message>
    <message>
        <source>Áp dụng ảnh bàn</source>
        <translation>Apply table pictures</translation>
    </message>
    <message>
        <source>Mật khẩu quản trị</source>
        <translation>Administrator password</translation>
    </message>
    <message>
        <source>Về mặc định</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>Đóng, không lưu</source>
        <translation>Close without saving</translation>
    </message>
    <message>
        <source>Lưu và đóng</source>
        <translation>Save and close</translation>
    </message>
    <message>
        <source>* có hiệu lực sau khi khởi động lại.   Chữ xám: chỉ lưu lại, máy này chưa dùng.</source>
        <translation>* takes effect after a restart.   Grey: saved only, not used by this till yet.</translation>
    </message>
    <message>
        <source>Màn hình này chưa có trên máy.</source>
        <translation>This screen is not on this till yet.</translation>
    </message>
    <message>
        <source>Ảnh bàn</source>
        <translation>Table pictures</translation>
    </message>
    <message>
        <source>Mật khẩu quản trị mới (4 đến 8 chữ số)</source>
        <translation>New administrator password (4 to 8 digits)</translation>
    </message>
    <message>
        <source>Nhập lại mật khẩu quản trị mới</source>
        <translation>Repeat the new administrator password</translation>
    </message>
    <message>
        <source>Dịch vụ sản phẩm trung tâm (Servers.ini [CENTRAL] DSN): %1</source>
        <translation>Central product service (Servers.ini [CENTRAL] DSN): %1</translation>
    </message>
</context>
<context>
    <name>TfmGiftCode</name>
    <message>
        <source>Loại phiếu quà tặng</source>
        <translation>Gift voucher kinds</translation>
    </message>
    <message>
        <source>Mã</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Tên phiếu</source>
        <translation>Voucher name</translation>
    </message>
    <message>
        <source>Mệnh giá</source>
        <translation>Face value</translation>
    </message>
</context>
<context>
    <name>TfmInOut</name>
    <message>
        <source>Thu chi tiền mặt</source>
        <translation>Cash in/out</translation>
    </message>
    <message>
        <source>Nhập</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Nhật ký</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Đóng</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Tài khoản</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Nhân viên</source>
        <translation>Staff</translation>
    </message>
    <message>
        <source>Ngày</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Số tiền</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Ghi chú</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Tiền gửi</source>
        <translation>Cash in</translation>
    </message>
    <message>
        <source>Tiền rút</source>
        <translation>Cash out</translation>
    </message>
    <message>
        <source>Số dư</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Số lượng</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Có bất kỳ lỗi : </source>
        <translation>An error occurred : </translation>
    </message>
    <message>
        <source>Hủy mục</source>
        <translation>Cancel entry</translation>
    </message>
    <message>
        <source>Lưu</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Xóa</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Mã</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Tên</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Loại</source>
        <translation>Type</translation>
    </message>
</context>
<context>
    <name>TfmJournal</name>
    <message>
        <source>Nhật ký chủ cửa hàng</source>
        <translation>Owner&apos;s journal</translation>
    </message>
    <message>
        <source>Xem</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Đóng</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Ngày</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Giờ</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Máy</source>
        <translation>Till</translation>
    </message>
    <message>
        <source>Nhân viên</source>
        <translation>Staff</translation>
    </message>
    <message>
        <source>Loại</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Nội dung</source>
        <translation>What</translation>
    </message>
    <message>
        <source>Số tiền</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Trước</source>
        <translation>Before</translation>
    </message>
    <message>
        <source>Sau</source>
        <translation>After</translation>
    </message>
    <message>
        <source>Từ ngày</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Đến ngày</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Tiền gửi</source>
        <translation type="vanished">Cash in</translation>
    </message>
    <message>
        <source>Tiền rút</source>
        <translation type="vanished">Cash out</translation>
    </message>
    <message>
        <source>Tiền đầu ca</source>
        <translation type="vanished">Opening float</translation>
    </message>
    <message>
        <source>Hủy tiền đầu ca</source>
        <translation type="vanished">Opening float cancelled</translation>
    </message>
    <message>
        <source>Đăng nhập quản trị</source>
        <translation type="vanished">Master login</translation>
    </message>
    <message>
        <source>Mở ngăn kéo</source>
        <translation type="vanished">Drawer opened</translation>
    </message>
    <message>
        <source>Có bất kỳ lỗi : </source>
        <translation>An error occurred : </translation>
    </message>
    <message>
        <source>Số dòng: </source>
        <translation type="vanished">Rows: </translation>
    </message>
    <message>
        <source>In</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Tổng hợp</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Số lần</source>
        <translation>Count</translation>
    </message>
</context>
<context>
    <name>TfmLogin</name>
    <message>
        <source>Đăng nhập</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Đóng</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Ngày bán hàng</source>
        <translation>Business date</translation>
    </message>
    <message>
        <source>Mật khẩu</source>
        <translation>Password</translation>
    </message>
</context>
<context>
    <name>TfmMain</name>
    <message>
        <source>Tính tiền</source>
        <translation>Pay</translation>
    </message>
    <message>
        <source>Giữ đơn</source>
        <translation>Hold</translation>
    </message>
    <message>
        <source>Xóa món</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Sửa số
lượng</source>
        <translation>Change
qty</translation>
    </message>
    <message>
        <source>Tiền mặt</source>
        <translation>Cash</translation>
    </message>
    <message>
        <source>Thẻ</source>
        <translation>Card</translation>
    </message>
    <message>
        <source>Giảm giá</source>
        <translation>Discount</translation>
    </message>
    <message>
        <source>Quản lý</source>
        <translation>Manage</translation>
    </message>
    <message>
        <source>Thu nhỏ</source>
        <translation>Minimise</translation>
    </message>
    <message>
        <source>Thoát</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Tìm món: tên hoặc mã…</source>
        <translation>Find an item: name or code…</translation>
    </message>
    <message>
        <source>Khôi phục</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Hóa đơn %1</source>
        <translation>Bill %1</translation>
    </message>
    <message>
        <source>Số đơn %1</source>
        <translation>Order %1</translation>
    </message>
</context>
<context>
    <name>TfmManage</name>
    <message>
        <source>Quản lý</source>
        <translation>Manage</translation>
    </message>
    <message>
        <source>Nhật ký</source>
        <translation>Journal</translation>
    </message>
</context>
<context>
    <name>TfmMessage</name>
    <message>
        <source>Đồng ý</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Hủy bỏ</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Không</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Có</source>
        <translation>Yes</translation>
    </message>
</context>
<context>
    <name>TfmNumbering</name>
    <message>
        <source>Xóa</source>
        <translation>Clear</translation>
    </message>
</context>
<context>
    <name>TfmOpenDanga</name>
    <message>
        <source>Nhập giá bán</source>
        <translation>Enter the price</translation>
    </message>
    <message>
        <source>⌫ Xóa</source>
        <translation>⌫ Clear</translation>
    </message>
    <message>
        <source>Hủy bỏ</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Đồng ý</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TfmOpenDangaCode</name>
    <message>
        <source>Mã giá mở</source>
        <translation>Open-price codes</translation>
    </message>
    <message>
        <source>Nhóm POS</source>
        <translation>POS group</translation>
    </message>
    <message>
        <source>Tên giá</source>
        <translation>Price name</translation>
    </message>
    <message>
        <source>Số tiền</source>
        <translation>Amount</translation>
    </message>
</context>
<context>
    <name>TfmOrdCanCode</name>
    <message>
        <source>Lý do hủy món</source>
        <translation>Cancel reasons</translation>
    </message>
    <message>
        <source>Mã hủy</source>
        <translation>Cancel code</translation>
    </message>
    <message>
        <source>Lý do</source>
        <translation>Reason</translation>
    </message>
</context>
<context>
    <name>TfmOrdUser</name>
    <message>
        <source>Chọn nhân viên gọi món</source>
        <translation>Choose the order taker</translation>
    </message>
    <message>
        <source>Mã NV</source>
        <translation>Staff ID</translation>
    </message>
    <message>
        <source>Mật khẩu</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Chạm tên là chọn ngay</source>
        <translation>Touch a name to choose it</translation>
    </message>
    <message>
        <source>Hủy bỏ</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Đồng ý</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TfmPayGubun</name>
    <message>
        <source>Chọn hình thức thanh toán</source>
        <translation>Choose the payment kind</translation>
    </message>
    <message>
        <source>Hủy bỏ</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Đồng ý</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TfmProdLayer</name>
    <message>
        <source>Bố trí thực đơn</source>
        <translation>Menu layout</translation>
    </message>
    <message>
        <source>◀ Trang</source>
        <translation>◀ Page</translation>
    </message>
    <message>
        <source>Trang ▶</source>
        <translation>Page ▶</translation>
    </message>
    <message>
        <source>Mã </source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Tên sản phẩm</source>
        <translation>Product name</translation>
    </message>
    <message>
        <source>Giá</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Tên nhóm</source>
        <translation>Group name</translation>
    </message>
    <message>
        <source>Lưu nhóm</source>
        <translation>Save group</translation>
    </message>
    <message>
        <source>Xóa nhóm</source>
        <translation>Delete group</translation>
    </message>
    <message>
        <source>Màu nhóm</source>
        <translation>Group colours</translation>
    </message>
    <message>
        <source>Đặt món</source>
        <translation>Place product</translation>
    </message>
    <message>
        <source>Xóa nút</source>
        <translation>Clear button</translation>
    </message>
    <message>
        <source>Màu nút</source>
        <translation>Button colours</translation>
    </message>
    <message>
        <source>Lưu và đóng</source>
        <translation>Save and close</translation>
    </message>
    <message>
        <source>Tất cả</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Nhóm %1 · trang %2</source>
        <translation>Group %1 · page %2</translation>
    </message>
</context>
<context>
    <name>TfmQRtype2</name>
    <message>
        <source>Giảm</source>
        <translation>DC</translation>
    </message>
</context>
<context>
    <name>TfmReceipt</name>
    <message>
        <source>ĐT : </source>
        <translation>Tel : </translation>
    </message>
    <message>
        <source>người bán :</source>
        <translation>Cashier :</translation>
    </message>
    <message>
        <source>Tên / mã</source>
        <translation>Item / code</translation>
    </message>
    <message>
        <source>Đ.G</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>T. tiền</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>tổng tiền</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>thanh toán</source>
        <translation>Paid</translation>
    </message>
    <message>
        <source>còn lại</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>thẻ</source>
        <translation>card</translation>
    </message>
    <message>
        <source>&lt; hóa đơn BÁN LẺ &gt;</source>
        <translation>&lt; SALES RECEIPT &gt;</translation>
    </message>
    <message>
        <source>tiền mặt</source>
        <translation>cash</translation>
    </message>
    <message>
        <source>Giảm giá</source>
        <translation>Discount</translation>
    </message>
    <message>
        <source>Miễn phí</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>(HBL : </source>
        <translation>(Bill : </translation>
    </message>
    <message>
        <source>S.l</source>
        <translation>Qty</translation>
    </message>
    <message>
        <source>*** BẢN SAO ***</source>
        <translation>*** COPY ***</translation>
    </message>
</context>
<context>
    <name>TfmRecvConfirm</name>
    <message>
        <source>Tiền thừa trả khách</source>
        <translation>Change to give</translation>
    </message>
    <message>
        <source> giây</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Đóng</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TfmSaleCalendar</name>
    <message>
        <source>Lịch bán hàng</source>
        <translation>Sales calendar</translation>
    </message>
    <message>
        <source>Tìm</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>1 tháng</source>
        <translation>This month only</translation>
    </message>
    <message>
        <source>Đóng</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Năm</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Tháng</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Chủ Nhật</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Thứ Hai</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Thứ ba</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Thứ tư</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Thứ năm</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Thứ sáu</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Thứ bảy</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>Tuần Tổng</source>
        <translation>Week total</translation>
    </message>
    <message>
        <source>tổng bán</source>
        <translation>Net sales</translation>
    </message>
    <message>
        <source>tiền mặt</source>
        <translation>Cash</translation>
    </message>
    <message>
        <source>thẻ</source>
        <translation>Card</translation>
    </message>
    <message>
        <source>Tổng tháng</source>
        <translation>Month total</translation>
    </message>
</context>
<context>
    <name>TfmSaleDel</name>
    <message>
        <source>Sửa / hủy bán hàng</source>
        <translation>Change / cancel sales</translation>
    </message>
    <message>
        <source>Lịch</source>
        <translation>Calendar</translation>
    </message>
    <message>
        <source>tất cả</source>
        <translation>All</translation>
    </message>
    <message>
        <source>tiền</source>
        <translation>Cash</translation>
    </message>
    <message>
        <source>thẻ</source>
        <translation>Card</translation>
    </message>
    <message>
        <source>Phiếu</source>
        <translation>Voucher</translation>
    </message>
    <message>
        <source>Biên lai số</source>
        <translation>Bill no.</translation>
    </message>
    <message>
        <source>loại</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>tổng tiền </source>
        <translation>Total</translation>
    </message>
    <message>
        <source>tiền mặt </source>
        <translation>Cash</translation>
    </message>
    <message>
        <source>thẻ   </source>
        <translation>Card</translation>
    </message>
    <message>
        <source>Sản phẩm</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>SL</source>
        <translation>Qty</translation>
    </message>
    <message>
        <source>Số tiền</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Máy in bếp</source>
        <translation>Kitchen printer</translation>
    </message>
    <message>
        <source>Mã</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Tìm</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>sản phẩm</source>
        <translation>Lines</translation>
    </message>
    <message>
        <source>Hủy hóa đơn</source>
        <translation>Cancel bill</translation>
    </message>
    <message>
        <source>Lấy lại</source>
        <translation>Take back</translation>
    </message>
    <message>
        <source>thay đổi tiền mất</source>
        <translation>To cash</translation>
    </message>
    <message>
        <source>thay đổi thẻ</source>
        <translation>To card</translation>
    </message>
    <message>
        <source>Đóng</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Ngày</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Máy POS</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Thanh toán</source>
        <translation>Payment</translation>
    </message>
    <message>
        <source>Tổng tiền</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Số hóa đơn</source>
        <translation>Bill no.</translation>
    </message>
    <message>
        <source>Ngày đã kết thúc</source>
        <translation>Closed day</translation>
    </message>
</context>
<context>
    <name>TfmSetMenu</name>
    <message>
        <source>Chọn món trong combo</source>
        <translation>Choose the set menu items</translation>
    </message>
    <message>
        <source>Đã chọn</source>
        <translation>Chosen</translation>
    </message>
    <message>
        <source>Bỏ món chọn</source>
        <translation>Remove chosen</translation>
    </message>
    <message>
        <source>◀ Quay lại</source>
        <translation>◀ Back</translation>
    </message>
    <message>
        <source>◀ Nhóm trước</source>
        <translation>◀ Previous group</translation>
    </message>
    <message>
        <source>Nhóm sau ▶</source>
        <translation>Next group ▶</translation>
    </message>
    <message>
        <source>Đã chọn %1 / %2</source>
        <translation>Chosen %1 / %2</translation>
    </message>
    <message>
        <source>Đã chọn %1</source>
        <translation>Chosen %1</translation>
    </message>
    <message>
        <source>Bước %1</source>
        <translation>Step %1</translation>
    </message>
</context>
<context>
    <name>TfmSimpleRec</name>
    <message>
        <source>Hóa đơn đơn giản</source>
        <translation>Simple receipt</translation>
    </message>
    <message>
        <source>품  명</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>금 액  </source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Thêm</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Xóa</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Đóng</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Tên hàng</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Số tiền</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>xin Kiểm tra máy in kết nối.</source>
        <translation>Please check the printer connection.</translation>
    </message>
    <message>
        <source>Lỗi nhận In.</source>
        <translation>Receipt print error.</translation>
    </message>
    <message>
        <source>Nhập tên hàng và số tiền.</source>
        <translation>Type an item name and an amount.</translation>
    </message>
</context>
<context>
    <name>TfmUpgrade</name>
    <message>
        <source>Nâng cấp chương trình</source>
        <translation>Program upgrade</translation>
    </message>
    <message>
        <source>Bắt đầu</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Hủy tải về</source>
        <translation>Cancel download</translation>
    </message>
    <message>
        <source>Đóng</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TfmUser</name>
    <message>
        <source>Nhân viên</source>
        <translation>Staff</translation>
    </message>
    <message>
        <source>đăng nhập</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Tên</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>năng</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Lương giờ</source>
        <translation>Hourly wage</translation>
    </message>
    <message>
        <source>Đăng ký</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>Xóa người dùng</source>
        <translation>Delete user</translation>
    </message>
    <message>
        <source>pha lê</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>xóa</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Đóng</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>(không đổi)</source>
        <translation>(unchanged)</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Mật khẩu</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Cấp quyền</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Số nhân viên</source>
        <translation>Staff no.</translation>
    </message>
</context>
<context>
    <name>TfmrePrint</name>
    <message>
        <source>In lại hóa đơn</source>
        <translation>Reprint receipt</translation>
    </message>
    <message>
        <source>Chọn ngày</source>
        <translation>Dates</translation>
    </message>
    <message>
        <source>Biên lai số</source>
        <translation>Bill no.</translation>
    </message>
    <message>
        <source>loại</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>tổng tiền </source>
        <translation>Total</translation>
    </message>
    <message>
        <source>tiền mặt </source>
        <translation>Cash</translation>
    </message>
    <message>
        <source>thẻ   </source>
        <translation>Card</translation>
    </message>
    <message>
        <source>Tìm</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>In bản sao</source>
        <translation>Print copy</translation>
    </message>
    <message>
        <source>Đóng</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Từ ngày</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Đến ngày</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Máy POS</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>lựa chọn.</source>
        <translation>Choose a bill.</translation>
    </message>
    <message>
        <source>xin Kiểm tra máy in kết nối.</source>
        <translation>Please check the printer connection.</translation>
    </message>
    <message>
        <source>Đã in bản sao.</source>
        <translation>Copy printed.</translation>
    </message>
</context>
<context>
    <name>Tfrexit</name>
    <message>
        <source>Bạn có chắc chắn?</source>
        <translation>Are you sure?</translation>
    </message>
    <message>
        <source>Do You Want ReBoot??</source>
        <translation>Do you want to restart the computer?</translation>
    </message>
    <message>
        <source>Đăng xuất</source>
        <translation>Log out</translation>
    </message>
    <message>
        <source>Tắt máy</source>
        <translation>Power off</translation>
    </message>
    <message>
        <source>Khởi động lại</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Thoát chương trình</source>
        <translation>Exit program</translation>
    </message>
    <message>
        <source>Quay lại</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>TfrmBarKey</name>
    <message>
        <source>Mã vạch:</source>
        <translation>Barcode:</translation>
    </message>
</context>
<context>
    <name>TfrmBuy</name>
    <message>
        <source>Sản phẩm</source>
        <translation>Products</translation>
    </message>
    <message>
        <source>mã, tên hoặc mã vạch</source>
        <translation>code, name or barcode</translation>
    </message>
    <message>
        <source>tìm kiếm</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Sản phẩm mới (F3)</source>
        <translation>New product (F3)</translation>
    </message>
    <message>
        <source>Mở sản phẩm</source>
        <translation>Open product</translation>
    </message>
    <message>
        <source>Xóa sản phẩm</source>
        <translation>Delete product</translation>
    </message>
    <message>
        <source>Nhóm hàng mới</source>
        <translation>New category</translation>
    </message>
    <message>
        <source>Bố trí menu</source>
        <translation>Menu layout</translation>
    </message>
    <message>
        <source>In nhãn giá</source>
        <translation>Price labels</translation>
    </message>
    <message>
        <source>Đóng</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>đăng kỹ</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>hủy bỏ</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Mã mới (F7)</source>
        <translation>Next code (F7)</translation>
    </message>
    <message>
        <source>Mã</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Tên</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Tên 2 / mã vạch</source>
        <translation>Name 2 / barcode</translation>
    </message>
    <message>
        <source>Quy cách</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Đơn vị</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Máy in bếp</source>
        <translation>Kitchen printer</translation>
    </message>
    <message>
        <source>Giá mua</source>
        <translation>Purchase price</translation>
    </message>
    <message>
        <source>Giá bán</source>
        <translation>Sale price</translation>
    </message>
    <message>
        <source>Giá vốn</source>
        <translation>Current cost</translation>
    </message>
    <message>
        <source>Nhóm hàng</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Thuế</source>
        <translation>Tax</translation>
    </message>
    <message>
        <source>Món bộ</source>
        <translation>Set menu</translation>
    </message>
    <message>
        <source>Mã nhóm</source>
        <translation>Category code</translation>
    </message>
    <message>
        <source>Tên nhóm</source>
        <translation>Category name</translation>
    </message>
    <message>
        <source>Tên 2</source>
        <translation>Name 2</translation>
    </message>
    <message>
        <source>Tên 3</source>
        <translation>Name 3</translation>
    </message>
    <message>
        <source>in mã vạch 2</source>
        <translation>barcode from name 2</translation>
    </message>
    <message>
        <source>in mã vạch</source>
        <translation>Print labels</translation>
    </message>
    <message>
        <source>Số lượng</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>설정안함</source>
        <translation>Not set</translation>
    </message>
    <message>
        <source>자료수정</source>
        <translation>Save changes</translation>
    </message>
    <message>
        <source>Nhãn đã lưu vào %1</source>
        <translation>Label saved to %1</translation>
    </message>
    <message>
        <source>자료등록</source>
        <translation>Register data</translation>
    </message>
</context>
<context>
    <name>TfrmSaleReady</name>
    <message>
        <source>Chuẩn bị tiền mặt</source>
        <translation>Opening float</translation>
    </message>
    <message>
        <source>Ngày giờ</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>Nhân viên</source>
        <translation>Staff</translation>
    </message>
    <message>
        <source>Số tiền</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Lưu</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Hủy mục</source>
        <translation>Delete entry</translation>
    </message>
    <message>
        <source>Đóng</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Ngày</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Giờ</source>
        <translation>Time</translation>
    </message>
</context>
<context>
    <name>TotalsPanel</name>
    <message>
        <source>SỐ MÓN</source>
        <translation>ITEMS</translation>
    </message>
    <message>
        <source>CẦN THU</source>
        <translation>TO PAY</translation>
    </message>
</context>
<context>
    <name>TouchKeyboard</name>
    <message>
        <source>Xóa</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Khoảng trắng</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Hủy</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>WaitingTicket</name>
    <message>
        <source>&lt;&lt;대기표&gt;&gt;</source>
        <translation>&lt;&lt;Waiting ticket&gt;&gt;</translation>
    </message>
    <message>
        <source>대기인원 : </source>
        <translation>Waiting : </translation>
    </message>
    <message>
        <source>대기번호 : </source>
        <translation>Number : </translation>
    </message>
    <message>
        <source>출력시간:</source>
        <translation>Printed:</translation>
    </message>
</context>
<context>
    <name>WidgetPaymentHooks</name>
    <message>
        <source>Không có máy in biên nhận.</source>
        <translation>There is no receipt printer.</translation>
    </message>
</context>
</TS>
