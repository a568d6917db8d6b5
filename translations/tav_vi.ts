<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>Attendance</name>
    <message>
        <source>Không được đăng ký người dùng</source>
        <translation>Chưa đăng ký nhân viên</translation>
    </message>
    <message>
        <source>Không được đăng ký người dùng.</source>
        <translation>Chưa đăng ký nhân viên.</translation>
    </message>
    <message>
        <source>làm việc Ghi Danh Được.</source>
        <translation>Đã chấm công vào ca.</translation>
    </message>
    <message>
        <source>đăng ký Lam viec xong</source>
        <translation>Đã chấm công tan ca</translation>
    </message>
    <message>
        <source>Không được đăng ký - </source>
        <translation>Chưa được đăng ký - </translation>
    </message>
</context>
<context>
    <name>BackupBanner</name>
    <message>
        <source>Đã xem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đang sao lưu dữ liệu...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackupScheduler</name>
    <message>
        <source>Bản sao lưu %1 không đạt kiểm tra: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Không sao lưu được dữ liệu: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BillPrinter</name>
    <message>
        <source>Số    Giá     Số tiền</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Số            Số tiền</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tên sản phẩm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tên</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giảm giá : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub Total: </source>
        <translation>Tạm tính: </translation>
    </message>
    <message>
        <source>tổng tiền : </source>
        <translation>Tổng tiền : </translation>
    </message>
    <message>
        <source>thời điểm bán : </source>
        <translation>Thời điểm bán : </translation>
    </message>
    <message>
        <source>Mang về </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lỗi nhận In.</source>
        <translation>Lỗi in hóa đơn.</translation>
    </message>
    <message>
        <source>&lt; hóa đơn &gt;</source>
        <translation>&lt; Hóa đơn &gt;</translation>
    </message>
</context>
<context>
    <name>BusinessDay</name>
    <message>
        <source>%1일로 매출일이 변경되었습니다. 변경된 매출일자가 올바르지 않으면 취소버튼을 눌러시고 프로그램 종료후 컴퓨터 시계를 확인하여주십시요.</source>
        <translation>Ngày bán hàng đã đổi sang ngày %1. Nếu ngày này không đúng, hãy bấm nút Hủy, thoát chương trình rồi kiểm tra lại đồng hồ máy tính.</translation>
    </message>
</context>
<context>
    <name>CashCheck</name>
    <message>
        <source> Lịch sử bán hàng </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chi tiết bán hàng </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tóm tắt bán hàng </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Số lượng sản phẩm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Người tính tiền</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loại sản phẩm </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thời gian bán hàng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lựa chọn.</source>
        <translation type="unfinished">Chọn một hóa đơn.</translation>
    </message>
    <message>
        <source>PosNO : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Có bất kỳ lỗi : </source>
        <translation type="unfinished">Có lỗi : </translation>
    </message>
    <message>
        <source>Tiền chuẩn bị</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trung bình</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>người Giá trung bình</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tiền mặt Thay đổi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phiếu Số lượng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tổng số tiền</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-Giảm giá</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-Giảm giá </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tổng giảm giá</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Số tiền trước thuế </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Số tiền sau thuế</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tổng số đơn hàng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>đăng ký thay đổi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>POS Thay đổi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tiền dư thừa/ thiếu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tiền mặt</source>
        <translation type="unfinished">Tiền mặt</translation>
    </message>
    <message>
        <source>Thẻ Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phiếu quà tặng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chấn thương</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hủy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tiền mặt trở lại</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>thẻ trở lại</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>==Tổng Phân loại==</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T o t a l</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tổng Bán hàng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tiền Chuẩn bị</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trung bình </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>người trung bình</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tổng Giảm giá</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phí dịch vụ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tổng số đơn hàng </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thời gian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Số người</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Số tiền</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tên phân biệt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Số</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CashDrawer</name>
    <message>
        <source>không có quyền.</source>
        <translation>Không có quyền.</translation>
    </message>
</context>
<context>
    <name>CashInOut</name>
    <message>
        <source>Có bất kỳ lỗi : </source>
        <translation type="unfinished">Có lỗi : </translation>
    </message>
    <message>
        <source>Xin vui lòng đăng ký một tài khoản.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xin vui lòng nhập số tiền và chọn tài khoản.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chọn tài khoản</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nhập số tiền</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Có bất kỳ lỗi</source>
        <translation type="unfinished">Có lỗi</translation>
    </message>
    <message>
        <source>Có bất kỳ lỗi, thực hiện đã bị hủy. : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đã được nhập.</source>
        <translation type="unfinished">Đã nhập xong.</translation>
    </message>
    <message>
        <source>Rút / gửi Lịch sử </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tên phân biệt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Số tiền</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Số lượng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tiền gửi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tiền rút</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tính lượng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chọn để xóa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bạn muốn xóa?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đã bị xóa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tài khoản đã nhập mã</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nhập tên tài khoản</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nhập loại tài khoản</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mã không thể được sử dụng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Để xóa chọn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mã không thể được sử dụng.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CatalogLookups</name>
    <message>
        <source>좌석외</source>
        <translation>Không theo bàn</translation>
    </message>
</context>
<context>
    <name>CodeTableScreen</name>
    <message>
        <source>Lưu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xóa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đóng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mã kế tiếp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mã</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tên</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CodeTables</name>
    <message>
        <source>등록되었습니다.</source>
        <translation>Đã lưu.</translation>
    </message>
    <message>
        <source>등록중 오류 : </source>
        <translation>Lỗi khi lưu: </translation>
    </message>
    <message>
        <source> 삭제할 자료를 선택하십시요.</source>
        <translation>Hãy chọn dòng cần xóa.</translation>
    </message>
    <message>
        <source>를(을) 삭제하시겠습니까?</source>
        <translation>Xóa dòng này?</translation>
    </message>
    <message>
        <source>삭제할 자료가 올바르지 않습니다. 재조회 하신후 삭제하십시요.</source>
        <translation>Dòng cần xóa không còn đúng. Hãy xem lại danh sách rồi xóa.</translation>
    </message>
    <message>
        <source>삭제되었습니다.</source>
        <translation>Đã xóa.</translation>
    </message>
    <message>
        <source>삭제중 오류 : </source>
        <translation>Lỗi khi xóa: </translation>
    </message>
    <message>
        <source>금액을 입력하십시요</source>
        <translation>Hãy nhập số tiền</translation>
    </message>
    <message>
        <source>포스그룹을 입력하십시요</source>
        <translation>Hãy nhập nhóm POS</translation>
    </message>
    <message>
        <source>취소코드를 입력하십시요</source>
        <translation>Hãy nhập mã hủy</translation>
    </message>
    <message>
        <source>코드를 입력하십시요</source>
        <translation>Hãy nhập mã</translation>
    </message>
    <message>
        <source>가격명을 입력하십시요</source>
        <translation>Hãy nhập tên giá</translation>
    </message>
    <message>
        <source>취소명을 입력하십시요</source>
        <translation>Hãy nhập lý do hủy</translation>
    </message>
    <message>
        <source>상품권명을 입력하십시요</source>
        <translation>Hãy nhập tên phiếu quà tặng</translation>
    </message>
</context>
<context>
    <name>CoinChanger</name>
    <message>
        <source>동전반환기(VctCoinStdJo) 모듈이 없습니다. 사용할 수 없습니다</source>
        <translation>Không có mô-đun máy trả tiền xu (VctCoinStdJo). Không thể sử dụng</translation>
    </message>
    <message>
        <source>동전반환기를 오픈하지 못하여 사용하지 못할 수 있습니다.</source>
        <translation>Không mở được máy trả tiền xu, có thể không dùng được.</translation>
    </message>
    <message>
        <source> 원 부족</source>
        <translation> đồng còn thiếu</translation>
    </message>
</context>
<context>
    <name>ConnectionWatch</name>
    <message>
        <source>Không kết nối được với cơ sở dữ liệu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đơn hàng vẫn được giữ trên màn hình. Máy sẽ tự kết nối lại khi cơ sở dữ liệu hoạt động trở lại.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trong lúc mất kết nối, một máy khác đã dùng số máy %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Máy này không lưu được gì cho đến khi số máy được trả lại.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mất kết nối cơ sở dữ liệu – đang thử kết nối lại…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Số máy %1 đang được máy khác dùng – chưa lưu được.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CouponKeys</name>
    <message>
        <source>Phiếu %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Coupons</name>
    <message>
        <source>면세</source>
        <translation>Miễn thuế</translation>
    </message>
    <message>
        <source>  được đăng ký</source>
        <translation>  đã được đăng ký</translation>
    </message>
    <message>
        <source>Không được đăng ký.</source>
        <translation>Chưa được đăng ký.</translation>
    </message>
    <message>
        <source>Không được đăng ký : </source>
        <translation>Chưa được đăng ký : </translation>
    </message>
</context>
<context>
    <name>DayClose</name>
    <message>
        <source>Bây giờ, nhập số tiền số tiền tiền mặt  hiện tại Nhấn nút tra cứu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bởi vì được đóng không có thể được bán .</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bán hàng kết thúc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tên phân biệt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Số</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Số tiền</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chuẩn bị tiền</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tiền mặt</source>
        <translation type="unfinished">Tiền mặt</translation>
    </message>
    <message>
        <source>Thẻ tín dụng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phiếu quà tặng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P O I N T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chấn thương</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giảm giá</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hoàn trả</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gửi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rút</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tổng số tiền</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiền đếm được</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chênh lệch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Có bất kỳ lỗi : </source>
        <translation type="unfinished">Có lỗi : </translation>
    </message>
    <message>
        <source>Còn %1 đơn hàng (bàn) chưa thanh toán.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Các đơn này không tính vào doanh thu và vẫn được giữ lại. Vẫn kết thúc ngày?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Có bất kỳ lỗi, thực hiện đã bị hủy. :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Được bán giải quyết</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Có bất kỳ lỗi, thực hiện đã bị hủy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hạn chót hủy bỏ có chắc chắn?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Có bất kỳ lỗi, thực hiện đã bị hủy.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hạn chót đã bị hủy.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceTables</name>
    <message>
        <source>영수증프린터</source>
        <translation>Máy in hóa đơn</translation>
    </message>
    <message>
        <source>고객표시장치</source>
        <translation>Màn hình khách</translation>
    </message>
    <message>
        <source>카드단말기</source>
        <translation>Máy quẹt thẻ</translation>
    </message>
    <message>
        <source>CALL-ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>무선단말기</source>
        <translation>Máy gọi món cầm tay</translation>
    </message>
    <message>
        <source>라벨프린터</source>
        <translation>Máy in nhãn</translation>
    </message>
    <message>
        <source>시리얼리더기</source>
        <translation>Đầu đọc cổng COM</translation>
    </message>
    <message>
        <source>저울</source>
        <translation>Cân</translation>
    </message>
    <message>
        <source>호출벨</source>
        <translation>Chuông gọi khách</translation>
    </message>
    <message>
        <source>동전계수기</source>
        <translation>Máy đếm tiền xu</translation>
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
        <translation>Hóa đơn</translation>
    </message>
    <message>
        <source>고객표시</source>
        <translation>Màn hình khách</translation>
    </message>
    <message>
        <source>카드단말</source>
        <translation>Máy quẹt thẻ</translation>
    </message>
    <message>
        <source>CALLID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>무선단말</source>
        <translation>Máy cầm tay</translation>
    </message>
    <message>
        <source>9600BPS-STP/SRP계열</source>
        <translation>9600BPS-dòng STP/SRP</translation>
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
        <translation>Chuông gọi Syscall</translation>
    </message>
    <message>
        <source>링크맨호출벨</source>
        <translation>Chuông gọi Linkman</translation>
    </message>
    <message>
        <source>LEETEK호출벨</source>
        <translation>Chuông gọi LEETEK</translation>
    </message>
    <message>
        <source>특별-1</source>
        <translation>Đặc biệt-1</translation>
    </message>
    <message>
        <source>특별-2</source>
        <translation>Đặc biệt-2</translation>
    </message>
    <message>
        <source>특별-3</source>
        <translation>Đặc biệt-3</translation>
    </message>
    <message>
        <source>특별-4</source>
        <translation>Đặc biệt-4</translation>
    </message>
    <message>
        <source>특별-5</source>
        <translation>Đặc biệt-5</translation>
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
        <translation>38400BPS-nối bàn ký</translation>
    </message>
    <message>
        <source>글라디우스</source>
        <translation>Gladius</translation>
    </message>
    <message>
        <source>2라인</source>
        <translation>2 dòng</translation>
    </message>
    <message>
        <source>1라인</source>
        <translation>1 dòng</translation>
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
        <translation>Thiết bị cổng COM (+CR)</translation>
    </message>
    <message>
        <source>vô điều kiện</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>câu hỏi sau khi in</source>
        <translation>Hỏi trước khi in</translation>
    </message>
    <message>
        <source>không In</source>
        <translation>Không in</translation>
    </message>
    <message>
        <source>Tiền mặt, ngoại trừ</source>
        <translation>Trừ tiền mặt</translation>
    </message>
    <message>
        <source>Chỉ trả tiền mặt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>자동입력</source>
        <translation>Tự động nhập</translation>
    </message>
    <message>
        <source>개점시입력</source>
        <translation>Nhập khi mở ca</translation>
    </message>
    <message>
        <source>수동입력</source>
        <translation>Nhập tay</translation>
    </message>
    <message>
        <source>반올림</source>
        <translation>Làm tròn</translation>
    </message>
    <message>
        <source>절사</source>
        <translation>Cắt bỏ lẻ</translation>
    </message>
    <message>
        <source>적용안함</source>
        <translation>Không áp dụng</translation>
    </message>
    <message>
        <source>포함</source>
        <translation>Đã gồm thuế</translation>
    </message>
    <message>
        <source>별도</source>
        <translation>Tính riêng</translation>
    </message>
    <message>
        <source>디자인메뉴</source>
        <translation>Thực đơn thiết kế</translation>
    </message>
    <message>
        <source>각메뉴별    색상지정</source>
        <translation>Màu riêng từng món</translation>
    </message>
    <message>
        <source>메뉴구분별색상지정</source>
        <translation>Màu theo nhóm món</translation>
    </message>
    <message>
        <source>주문별 인쇄</source>
        <translation>In theo đơn</translation>
    </message>
    <message>
        <source>메뉴별 인쇄</source>
        <translation>In theo món</translation>
    </message>
    <message>
        <source>개별메뉴 낱장</source>
        <translation>Mỗi món một phiếu</translation>
    </message>
    <message>
        <source>흰색</source>
        <translation>Trắng</translation>
    </message>
    <message>
        <source>검정색</source>
        <translation>Đen</translation>
    </message>
    <message>
        <source>파란색</source>
        <translation>Xanh dương</translation>
    </message>
    <message>
        <source>사용안함</source>
        <translation>Không dùng</translation>
    </message>
    <message>
        <source>미사용</source>
        <translation>Không dùng</translation>
    </message>
</context>
<context>
    <name>Discounts</name>
    <message>
        <source>không có quyền.</source>
        <translation>Không có quyền.</translation>
    </message>
    <message>
        <source>Không có sản phẩm được lựa chọn.</source>
        <translation>Chưa chọn món nào.</translation>
    </message>
    <message>
        <source>Không  được sản phẩm</source>
        <translation>Không có sản phẩm</translation>
    </message>
    <message>
        <source>DC %Xin vui lòng nhập</source>
        <translation>Vui lòng nhập % giảm giá</translation>
    </message>
    <message>
        <source>100 dưới cùngXin vui lòng nhập</source>
        <translation>Vui lòng nhập số dưới 100</translation>
    </message>
    <message>
        <source>Xin vui lòng nhập</source>
        <translation>Vui lòng nhập</translation>
    </message>
    <message>
        <source>Vui lòng nhập giảm giá%</source>
        <translation>Vui lòng nhập % giảm giá</translation>
    </message>
    <message>
        <source>Đã được xử lý.</source>
        <translation>Đã xử lý xong.</translation>
    </message>
    <message>
        <source>중량메뉴는 단가변경되지않습니다.</source>
        <translation>Không đổi được đơn giá của món cân ký.</translation>
    </message>
    <message>
        <source>Tất cả(</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DualMonitorSettings</name>
    <message>
        <source>먼저 입력란을 하나 선택하십시요.</source>
        <translation>Hãy chọn một ô nhập trước.</translation>
    </message>
    <message>
        <source>미디어 읽기오류(지원하지않는 파일일 수 있습니다.)</source>
        <translation>Lỗi đọc tệp phương tiện (có thể tệp không được hỗ trợ).</translation>
    </message>
    <message>
        <source>플래쉬 파일또는 MediaPlayer지원 파일</source>
        <translation>Hãy chọn tệp ảnh hoặc phim mà trình phát hỗ trợ.</translation>
    </message>
    <message>
        <source>Không ghi được tệp %1. Thiết lập chưa được lưu.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FunctionCatalogue</name>
    <message>
        <source>쿠폰설정</source>
        <translation>Thiết lập phiếu giảm giá</translation>
    </message>
    <message>
        <source>Thiết lập phiếu giảm giá</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>좌석설정</source>
        <translation>Thiết lập chỗ ngồi</translation>
    </message>
    <message>
        <source>Thiết lập chỗ ngồi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>오픈단가코드</source>
        <translation>Mã giá mở</translation>
    </message>
    <message>
        <source>Mã giá mở</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>주문취소코드</source>
        <translation>Mã hủy món</translation>
    </message>
    <message>
        <source>Mã hủy món</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>상품권코드</source>
        <translation>Mã phiếu quà tặng</translation>
    </message>
    <message>
        <source>Mã phiếu quà tặng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>아이템코드</source>
        <translation>Mã món thêm</translation>
    </message>
    <message>
        <source>Mã món thêm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>신용카드설정</source>
        <translation>Thiết lập thẻ tín dụng</translation>
    </message>
    <message>
        <source>Thiết lập thẻ tín dụng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>포인트설정</source>
        <translation>Thiết lập điểm</translation>
    </message>
    <message>
        <source>Thiết lập điểm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>신용승인내역</source>
        <translation>Lịch sử duyệt thẻ</translation>
    </message>
    <message>
        <source>Lịch sử duyệt thẻ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>객수코드</source>
        <translation>Mã số khách</translation>
    </message>
    <message>
        <source>Mã số khách</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>간이영수증</source>
        <translation>Hóa đơn đơn giản</translation>
    </message>
    <message>
        <source>Hóa đơn đơn giản</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>세트메뉴</source>
        <translation>Thực đơn combo</translation>
    </message>
    <message>
        <source>Thực đơn combo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>업그레이드</source>
        <translation>Nâng cấp chương trình</translation>
    </message>
    <message>
        <source>Nâng cấp chương trình</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>자료삭제</source>
        <translation>Xóa dữ liệu</translation>
    </message>
    <message>
        <source>Xóa dữ liệu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DINEWISE WEB</source>
        <translation>Trang web cửa hàng</translation>
    </message>
    <message>
        <source>Trang web cửa hàng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>영수증로고등록</source>
        <translation>Đăng ký logo hóa đơn</translation>
    </message>
    <message>
        <source>Đăng ký logo hóa đơn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e멤버스쿠폰설정</source>
        <translation>Phiếu thành viên điện tử</translation>
    </message>
    <message>
        <source>Phiếu thành viên điện tử</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>마스터관리</source>
        <translation>Quản lý dữ liệu gốc</translation>
    </message>
    <message>
        <source>Quản lý dữ liệu gốc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>현금영수증설정</source>
        <translation>Thiết lập biên lai tiền mặt</translation>
    </message>
    <message>
        <source>Thiết lập biên lai tiền mặt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>쿠폰발행</source>
        <translation>Phát phiếu giảm giá</translation>
    </message>
    <message>
        <source>Phát phiếu giảm giá</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>보조모니터설정</source>
        <translation>Thiết lập màn hình khách</translation>
    </message>
    <message>
        <source>Thiết lập màn hình khách</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>포인트임의적립</source>
        <translation>Tích điểm tay</translation>
    </message>
    <message>
        <source>Tích điểm tay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>현금영수증발행</source>
        <translation>Phát biên lai tiền mặt</translation>
    </message>
    <message>
        <source>Phát biên lai tiền mặt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>메신져</source>
        <translation>Tin nhắn</translation>
    </message>
    <message>
        <source>Tin nhắn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>빠른고객등록</source>
        <translation>Đăng ký khách nhanh</translation>
    </message>
    <message>
        <source>Đăng ký khách nhanh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>수발주등록</source>
        <translation>Đặt hàng (web)</translation>
    </message>
    <message>
        <source>Đặt hàng (web)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>출퇴근등록</source>
        <translation>Chấm công</translation>
    </message>
    <message>
        <source>Chấm công</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>근태관리</source>
        <translation>Quản lý chuyên cần</translation>
    </message>
    <message>
        <source>Quản lý chuyên cần</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>급여관리</source>
        <translation>Quản lý lương</translation>
    </message>
    <message>
        <source>Quản lý lương</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>영수증재발행</source>
        <translation>In lại hóa đơn</translation>
    </message>
    <message>
        <source>In lại hóa đơn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>매출변경</source>
        <translation>Sửa / hủy bán hàng</translation>
    </message>
    <message>
        <source>Sửa / hủy bán hàng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>현금점검</source>
        <translation>Kiểm tra tiền mặt</translation>
    </message>
    <message>
        <source>Kiểm tra tiền mặt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>메뉴배치</source>
        <translation>Bố trí thực đơn</translation>
    </message>
    <message>
        <source>Bố trí thực đơn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>카드반품</source>
        <translation>Hoàn tiền thẻ</translation>
    </message>
    <message>
        <source>Hoàn tiền thẻ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>재고조회</source>
        <translation>Xem tồn kho</translation>
    </message>
    <message>
        <source>Xem tồn kho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>고객관리</source>
        <translation>Quản lý khách hàng</translation>
    </message>
    <message>
        <source>Quản lý khách hàng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(E)포인트임의적립</source>
        <translation>Tích điểm tay (E)</translation>
    </message>
    <message>
        <source>Tích điểm tay (E)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>마감등록</source>
        <translation>Đóng ca / kết ngày</translation>
    </message>
    <message>
        <source>Đóng ca / kết ngày</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>메세지관리</source>
        <translation>Quản lý tin nhắn</translation>
    </message>
    <message>
        <source>Quản lý tin nhắn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>고객관리(GB)</source>
        <translation>Khách hàng (web)</translation>
    </message>
    <message>
        <source>Khách hàng (web)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>예약관리</source>
        <translation>Quản lý đặt chỗ</translation>
    </message>
    <message>
        <source>Quản lý đặt chỗ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>금전통</source>
        <translation>Mở ngăn kéo tiền</translation>
    </message>
    <message>
        <source>Mở ngăn kéo tiền</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>발주등록2</source>
        <translation>Đặt hàng 2</translation>
    </message>
    <message>
        <source>Đặt hàng 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>포인트내역</source>
        <translation>Lịch sử điểm</translation>
    </message>
    <message>
        <source>Lịch sử điểm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>스타밴인증</source>
        <translation>Xác thực StarVAN</translation>
    </message>
    <message>
        <source>Xác thực StarVAN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>스마트로인증</source>
        <translation>Xác thực Smartro</translation>
    </message>
    <message>
        <source>Xác thực Smartro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>대기표출력</source>
        <translation>In phiếu số chờ</translation>
    </message>
    <message>
        <source>In phiếu số chờ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>수표조회(KS)</source>
        <translation>Tra cứu séc (KS)</translation>
    </message>
    <message>
        <source>Tra cứu séc (KS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supplier ordering</source>
        <translation>Đặt hàng nhà cung cấp</translation>
    </message>
    <message>
        <source>Đặt hàng nhà cung cấp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>대리운전</source>
        <translation>Tài xế thay</translation>
    </message>
    <message>
        <source>Tài xế thay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>개체관리</source>
        <translation>Quản lý cá thể</translation>
    </message>
    <message>
        <source>Quản lý cá thể</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>간편웹발주</source>
        <translation>Đặt hàng web nhanh</translation>
    </message>
    <message>
        <source>Đặt hàng web nhanh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>재고관리</source>
        <translation>Quản lý tồn kho</translation>
    </message>
    <message>
        <source>Quản lý tồn kho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>마감입력</source>
        <translation>Gửi doanh số ngày</translation>
    </message>
    <message>
        <source>Gửi doanh số ngày</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BC쿠폰사용</source>
        <translation>Dùng phiếu BC</translation>
    </message>
    <message>
        <source>Dùng phiếu BC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>외상입금</source>
        <translation>Thu nợ</translation>
    </message>
    <message>
        <source>Thu nợ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ASP매입</source>
        <translation>Nhập hàng (web)</translation>
    </message>
    <message>
        <source>Nhập hàng (web)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ASP입출금</source>
        <translation>Thu chi (web)</translation>
    </message>
    <message>
        <source>Thu chi (web)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ASP상품관리</source>
        <translation>Quản lý hàng (web)</translation>
    </message>
    <message>
        <source>Quản lý hàng (web)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ASP상품배치</source>
        <translation>Bố trí hàng (web)</translation>
    </message>
    <message>
        <source>Bố trí hàng (web)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>입출금</source>
        <translation>Thu chi tiền mặt</translation>
    </message>
    <message>
        <source>Thu chi tiền mặt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ASP손익표</source>
        <translation>Bảng lãi lỗ (web)</translation>
    </message>
    <message>
        <source>Bảng lãi lỗ (web)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>간편손익관리</source>
        <translation>Lãi lỗ nhanh (web)</translation>
    </message>
    <message>
        <source>Lãi lỗ nhanh (web)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>현금영수증(E)</source>
        <translation>Hủy bán tiền mặt</translation>
    </message>
    <message>
        <source>Hủy bán tiền mặt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FunctionPanel</name>
    <message>
        <source>Chức năng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phiếu E%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phiếu giảm giá</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đóng</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HeldOrders</name>
    <message>
        <source>Không có sản phẩm được lựa chọn.</source>
        <translation>Chưa chọn món nào.</translation>
    </message>
    <message>
        <source>Không được đăng ký</source>
        <translation>Chưa được đăng ký</translation>
    </message>
    <message>
        <source>Đã giữ đủ 10 đơn. Hãy gọi lại một đơn đang giữ trước khi giữ đơn mới.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HiddenTotalsPanel</name>
    <message>
        <source>Tổng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiền mặt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thẻ</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JournalKind</name>
    <message>
        <source>Tiền gửi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiền rút</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiền đầu ca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hủy tiền đầu ca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hủy món đã gọi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giảm số lượng món</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hủy cả đơn hàng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trả lại hàng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hủy hóa đơn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sửa hóa đơn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đổi giá</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Món miễn phí</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mở ngăn kéo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In lại hóa đơn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đăng nhập quản trị</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kết thúc ngày</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đổi ca thu ngân</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hủy kết thúc ngày</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hủy thu chi</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JournalReport</name>
    <message>
        <source>Có bất kỳ lỗi : </source>
        <translation type="unfinished">Có lỗi : </translation>
    </message>
    <message>
        <source>Số dòng: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nhật ký chủ cửa hàng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nội dung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Số lần</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Số tiền</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tổng hợp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chi tiết</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JournalSummary</name>
    <message>
        <source>Nhật ký</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nhân viên </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KitchenDelivery</name>
    <message>
        <source>Máy in bếp %1 không in: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KitchenPrinterBanner</name>
    <message>
        <source>In lại</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Máy in bếp %1 không in: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In ở máy bếp %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KitchenTicket</name>
    <message>
        <source>&lt;in lại&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*** HỦY MÓN ***</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>người</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Máy in bếp %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mang về </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginLogic</name>
    <message>
        <source>Không có người dùng nào như vậy.</source>
        <translation>Không có nhân viên này.</translation>
    </message>
    <message>
        <source>Mật khẩu không phù hợp.</source>
        <translation>Mật khẩu không đúng.</translation>
    </message>
    <message>
        <source>người dùng là Xóa.</source>
        <translation>Nhân viên này đã bị xóa.</translation>
    </message>
    <message>
        <source>Đã đăng nhập như một quản trị..</source>
        <translation>Đã đăng nhập với quyền quản trị.</translation>
    </message>
    <message>
        <source>Người dùng không thể được sử dụng trong việc bán hàng.</source>
        <translation>Tài khoản này không dùng để bán hàng.</translation>
    </message>
    <message>
        <source>Sale Move Complete</source>
        <translation>Đã chuyển dữ liệu bán hàng xong</translation>
    </message>
    <message>
        <source>Quản trị viên</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ngày bán hàng %1 chưa được kết thúc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kết thúc ngày đó bây giờ?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ManagementMenu</name>
    <message>
        <source>Mở cửa đã được đăng ký..</source>
        <translation> đã được mở ngày bán hàng.</translation>
    </message>
    <message>
        <source>웹포스 등록을 먼저하십시요.</source>
        <translation>Vui lòng đăng ký cửa hàng web trước.</translation>
    </message>
    <message>
        <source>Nhập các thông tin</source>
        <translation>Vui lòng nhập đủ thông tin</translation>
    </message>
    <message>
        <source>Bán hàng Hạn chót : </source>
        <translation>Hạn chót bán hàng : </translation>
    </message>
    <message>
        <source>kinh doanh ngày : </source>
        <translation>Ngày kinh doanh : </translation>
    </message>
    <message>
        <source>Mở ngày bán hàng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chuẩn bị tiền mặt</source>
        <translation>Tiền đầu ca</translation>
    </message>
    <message>
        <source>Kết thúc ngày</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bố trí thực đơn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In lại hóa đơn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thu chi tiền mặt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thoát chương trình</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quay lại bán hàng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thiết lập</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sửa / hủy bán hàng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quản lý khách hàng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nhân viên</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sản phẩm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lịch bán hàng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chưa gán chức năng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hủy kết thúc ngày</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kiểm tra tiền mặt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuLayout</name>
    <message>
        <source>Xin vui lòng nhập</source>
        <translation>Vui lòng nhập tên nhóm.</translation>
    </message>
    <message>
        <source>đã Được quy định.</source>
        <translation>Nút này đã có dữ liệu. Hãy xóa trước.</translation>
    </message>
    <message>
        <source>Có không có dữ liệu.</source>
        <translation>Không có dữ liệu.</translation>
    </message>
    <message>
        <source>Không có sản phẩm được lựa chọn.</source>
        <translation>Chưa chọn món nào.</translation>
    </message>
    <message>
        <source> lựa chọn.</source>
        <translation>Hãy chọn một nút thực đơn.</translation>
    </message>
    <message>
        <source>không lựa chọn</source>
        <translation>Chưa chọn nút có dữ liệu.</translation>
    </message>
    <message>
        <source>Có bất kỳ lỗi</source>
        <translation>Có lỗi: </translation>
    </message>
</context>
<context>
    <name>MenuPadButton</name>
    <message>
        <source>NGƯNG</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OfflineBanner</name>
    <message>
        <source>Thử kết nối lại</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OpeningFloat</name>
    <message>
        <source>nhập Chuẩn bị tiền mặt </source>
        <translation>Nhập tiền đầu ca </translation>
    </message>
    <message>
        <source>Đã được nhập.</source>
        <translation>Đã nhập xong.</translation>
    </message>
    <message>
        <source>Đã bị hủy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Có bất kỳ lỗi</source>
        <translation>Có lỗi</translation>
    </message>
    <message>
        <source>Có bất kỳ lỗi : </source>
        <translation>Có lỗi : </translation>
    </message>
</context>
<context>
    <name>OrderFunctionTable</name>
    <message>
        <source>Quản lý khách hàng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hóa đơn đơn giản</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phát phiếu giảm giá</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quản lý giao hàng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tích điểm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đơn chờ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Biên lai</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đổi số khách</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hủy tất cả</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giảm % tất cả</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giảm tiền tất cả</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miễn phí tất cả</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hóa đơn tiền mặt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dịch vụ tin nhắn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đăng ký khách nhanh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In lại phiếu bếp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mở ngăn kéo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hủy bán hàng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trả hàng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mang đi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Món</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phiếu tạm tính</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giảm giá %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giảm giá tiền</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miễn phí</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In phiếu gọi món</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loại VAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VAT tất cả</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đổi đơn giá</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hoàn tiền thẻ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xem tồn kho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thu chi tiền mặt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tích điểm tay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Màn hình nền</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kiểm tra tiền</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Khách hàng (web)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quản lý đặt chỗ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hình thức thanh toán</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hủy điểm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In lại bếp gần nhất</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Khiếu nại</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tạm hết hàng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đặt hàng 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lịch sử điểm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phiếu số chờ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tra cứu séc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đặt hàng NCC (web)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tìm thành viên</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quản lý đối tượng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đăng ký khách hàng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doanh số khách hàng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đặt hàng web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tự động giảm giá</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quản lý kho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chấm công</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nhập chốt ca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phiếu công ty thẻ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Biên lai trả nợ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giao hàng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gọi máy rung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đổi tên chỗ ngồi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hóa đơn tiền mặt 2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrderFunctions</name>
    <message>
        <source>Nhập các thông tin</source>
        <translation>Vui lòng nhập đủ thông tin</translation>
    </message>
    <message>
        <source>Thiết lập đã được thay đổi.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrderLines</name>
    <message>
        <source>xin vui lòng.mởBán đăng ký </source>
        <translation>Vui lòng mở ngày bán hàng trước. </translation>
    </message>
    <message>
        <source>Sản phẩm được ngưng</source>
        <translation>Món này đang tạm ngưng bán</translation>
    </message>
    <message>
        <source>Sản phẩm được ngưng.</source>
        <translation>Món này đang tạm ngưng bán.</translation>
    </message>
    <message>
        <source>Chọn Đồng ý để bán lại sản phẩm này trên mọi máy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>không co Sản phẩm Lựa chọn</source>
        <translation>Chưa chọn món nào</translation>
    </message>
    <message>
        <source>Không có sản phẩm được lựa chọn.</source>
        <translation>Chưa chọn món nào.</translation>
    </message>
    <message>
        <source>Không  được sản phẩm</source>
        <translation>Không có sản phẩm</translation>
    </message>
    <message>
        <source>không có quyền.</source>
        <translation>Không có quyền.</translation>
    </message>
    <message>
        <source>권한이 없습니다.</source>
        <translation>Không có quyền.</translation>
    </message>
    <message>
        <source>bạn muốn hủy bỏ?</source>
        <translation>Bạn muốn hủy bỏ?</translation>
    </message>
    <message>
        <source>Không có sản phẩm mã vạch tương ứng..</source>
        <translation>Không có sản phẩm nào có mã vạch này.</translation>
    </message>
    <message>
        <source>100Nhiều hơn Được tìm thấy.</source>
        <translation>Tìm thấy hơn 100 kết quả.</translation>
    </message>
    <message>
        <source>Không được đăng ký</source>
        <translation>Chưa được đăng ký</translation>
    </message>
</context>
<context>
    <name>OrderListView</name>
    <message>
        <source>Tên món</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thành tiền</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giảm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giờ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đơn giá</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrderSession</name>
    <message>
        <source>Đơn hàng chưa lưu khi chương trình bị tắt đột ngột đã được khôi phục.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đã kết nối lại với cơ sở dữ liệu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đơn hàng đã được đọc lại từ cơ sở dữ liệu; hãy kiểm tra trước khi làm tiếp.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrderTakerChoice</name>
    <message>
        <source>주문자를 선택하십시요.</source>
        <translation>Vui lòng chọn người gọi món.</translation>
    </message>
    <message>
        <source>해당 아이디가 없습니다.</source>
        <translation>Không có mã nhân viên này.</translation>
    </message>
    <message>
        <source>해당 아이디의 패스워드가 맞지않습니다.</source>
        <translation>Mật khẩu của mã này không đúng.</translation>
    </message>
</context>
<context>
    <name>PastSaleStore</name>
    <message>
        <source>Hóa đơn đã thay đổi, xin tìm lại.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PayKindChoice</name>
    <message>
        <source>처리사유를 선택하십시요.</source>
        <translation>Vui lòng chọn lý do xử lý.</translation>
    </message>
</context>
<context>
    <name>PaymentFlow</name>
    <message>
        <source>Phê duyệt thông tin tồn tại.</source>
        <translation>Đã có thông tin duyệt thẻ.</translation>
    </message>
    <message>
        <source>Hủy bỏ sau khi chế biến</source>
        <translation>Hãy hủy duyệt trước khi xử lý.</translation>
    </message>
    <message>
        <source>không có quyền.</source>
        <translation>Không có quyền.</translation>
    </message>
    <message>
        <source>Không có sản phẩm để thanh toán.</source>
        <translation>Không có món nào để thanh toán.</translation>
    </message>
    <message>
        <source>muốn in biên nhận?</source>
        <translation>Bạn có muốn in hóa đơn?</translation>
    </message>
    <message>
        <source>Lỗi nhận In.</source>
        <translation>Lỗi in hóa đơn.</translation>
    </message>
    <message>
        <source>Không mở được ngăn kéo tiền. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lưu trữ dữ liệu lỗi(bTableSave</source>
        <translation>Lỗi lưu dữ liệu (bTableSave)</translation>
    </message>
    <message>
        <source>Thanh toán?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hóa đơn %1 (%2) đã được lưu nhưng biên nhận chưa được in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Không tính tiền lại đơn này. In biên nhận bây giờ?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PoleDisplay</name>
    <message>
        <source>Tổng cộng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phải trả</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Khách đưa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiền thối</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PriceChangePanel</name>
    <message>
        <source>Giảm giá và đổi giá</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lưu đơn giá mới vào sản phẩm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đóng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tất cả %DC</source>
        <translation>Tất cả %DC</translation>
    </message>
    <message>
        <source>Giảm %
món</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giảm tiền
món</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miễn phí
món</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đổi
đơn giá</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phiếu 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phiếu 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phiếu 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phiếu 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In tạm tính</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mang đi</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Privileges</name>
    <message>
        <source>계산</source>
        <translation>Thanh toán</translation>
    </message>
    <message>
        <source>주문</source>
        <translation>Gọi món</translation>
    </message>
    <message>
        <source>테이블관리</source>
        <translation>Quản lý bàn</translation>
    </message>
    <message>
        <source>관리기능</source>
        <translation>Chức năng quản lý</translation>
    </message>
    <message>
        <source>금전통열기</source>
        <translation>Mở ngăn kéo tiền</translation>
    </message>
    <message>
        <source>개점등록</source>
        <translation>Mở ca</translation>
    </message>
    <message>
        <source>마감등록</source>
        <translation>Đóng ca / kết ngày</translation>
    </message>
    <message>
        <source>준비금등록</source>
        <translation>Tiền đầu ca</translation>
    </message>
    <message>
        <source>입출금등록</source>
        <translation>Thu chi tiền mặt</translation>
    </message>
    <message>
        <source>마감취소</source>
        <translation>Hủy đóng ca</translation>
    </message>
    <message>
        <source>영수증재인쇄</source>
        <translation>In lại hóa đơn</translation>
    </message>
    <message>
        <source>현금점검</source>
        <translation>Kiểm tra tiền mặt</translation>
    </message>
    <message>
        <source>담당자보고서</source>
        <translation>Báo cáo nhân viên</translation>
    </message>
    <message>
        <source>마감보고서</source>
        <translation>Báo cáo đóng ca</translation>
    </message>
    <message>
        <source>매출변경</source>
        <translation>Sửa / hủy bán hàng</translation>
    </message>
    <message>
        <source>메뉴관리</source>
        <translation>Quản lý thực đơn</translation>
    </message>
    <message>
        <source>사용자관리</source>
        <translation>Quản lý nhân viên</translation>
    </message>
    <message>
        <source>환경설정</source>
        <translation>Thiết lập</translation>
    </message>
    <message>
        <source>고객관리</source>
        <translation>Quản lý khách hàng</translation>
    </message>
    <message>
        <source>사이트맵</source>
        <translation>Sơ đồ chức năng</translation>
    </message>
    <message>
        <source>바로가기설정</source>
        <translation>Thiết lập phím tắt</translation>
    </message>
    <message>
        <source>쿠폰설정</source>
        <translation>Thiết lập phiếu giảm giá</translation>
    </message>
    <message>
        <source>좌석설정</source>
        <translation>Thiết lập chỗ ngồi</translation>
    </message>
    <message>
        <source>오픈단가코드</source>
        <translation>Mã giá mở</translation>
    </message>
    <message>
        <source>주문취소코드</source>
        <translation>Mã hủy món</translation>
    </message>
    <message>
        <source>상품권코드</source>
        <translation>Mã phiếu quà tặng</translation>
    </message>
    <message>
        <source>아이템코드</source>
        <translation>Mã món thêm</translation>
    </message>
    <message>
        <source>신용카드설정</source>
        <translation>Thiết lập thẻ tín dụng</translation>
    </message>
    <message>
        <source>포인트설정</source>
        <translation>Thiết lập điểm</translation>
    </message>
    <message>
        <source>객수변경</source>
        <translation>Đổi số khách</translation>
    </message>
    <message>
        <source>좌석포장</source>
        <translation>Mang về</translation>
    </message>
    <message>
        <source>아이템</source>
        <translation>Món thêm</translation>
    </message>
    <message>
        <source>할인</source>
        <translation>Giảm giá</translation>
    </message>
    <message>
        <source>신용승인내역</source>
        <translation>Lịch sử duyệt thẻ</translation>
    </message>
    <message>
        <source>객수코드</source>
        <translation>Mã số khách</translation>
    </message>
    <message>
        <source>간이영수증출력</source>
        <translation>In hóa đơn đơn giản</translation>
    </message>
    <message>
        <source>업그레이드</source>
        <translation>Nâng cấp chương trình</translation>
    </message>
    <message>
        <source>자료삭제</source>
        <translation>Xóa dữ liệu</translation>
    </message>
    <message>
        <source>영업정보관리ASP</source>
        <translation>Quản lý kinh doanh (web)</translation>
    </message>
    <message>
        <source>영수증로고등록</source>
        <translation>Đăng ký logo hóa đơn</translation>
    </message>
    <message>
        <source>메뉴배치</source>
        <translation>Bố trí thực đơn</translation>
    </message>
    <message>
        <source>세트메뉴</source>
        <translation>Thực đơn combo</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e멤버스쿠폰설정</source>
        <translation>Phiếu thành viên điện tử</translation>
    </message>
    <message>
        <source>마스터관리</source>
        <translation>Quản lý dữ liệu gốc</translation>
    </message>
    <message>
        <source>현금영수증설정</source>
        <translation>Thiết lập biên lai tiền mặt</translation>
    </message>
    <message>
        <source>쿠폰발행</source>
        <translation>Phát phiếu giảm giá</translation>
    </message>
    <message>
        <source>보조모니터설정</source>
        <translation>Thiết lập màn hình khách</translation>
    </message>
    <message>
        <source>주문취소</source>
        <translation>Hủy món</translation>
    </message>
    <message>
        <source>포인트임의적립</source>
        <translation>Tích điểm tay</translation>
    </message>
    <message>
        <source>현금영수증발행</source>
        <translation>Phát biên lai tiền mặt</translation>
    </message>
    <message>
        <source>메신져서비스</source>
        <translation>Dịch vụ tin nhắn</translation>
    </message>
    <message>
        <source>빠른고객등록</source>
        <translation>Đăng ký khách nhanh</translation>
    </message>
    <message>
        <source>출퇴근등록</source>
        <translation>Chấm công</translation>
    </message>
    <message>
        <source>근태관리</source>
        <translation>Quản lý chuyên cần</translation>
    </message>
    <message>
        <source>급여관리</source>
        <translation>Quản lý lương</translation>
    </message>
    <message>
        <source>테이블배치</source>
        <translation>Bố trí bàn</translation>
    </message>
    <message>
        <source>예약관리</source>
        <translation>Quản lý đặt chỗ</translation>
    </message>
    <message>
        <source>제품처리</source>
        <translation>Xử lý hàng</translation>
    </message>
    <message>
        <source>포인트내역</source>
        <translation>Lịch sử điểm</translation>
    </message>
    <message>
        <source>마감매출변경</source>
        <translation>Sửa doanh số đã đóng ca</translation>
    </message>
    <message>
        <source>마감매출취소</source>
        <translation>Hủy doanh số đã đóng ca</translation>
    </message>
    <message>
        <source>그룹</source>
        <translation>Nhóm bàn</translation>
    </message>
    <message>
        <source>합석</source>
        <translation>Ghép bàn</translation>
    </message>
    <message>
        <source>서비스</source>
        <translation>Tặng món</translation>
    </message>
    <message>
        <source>스타밴인증</source>
        <translation>Xác thực StarVAN</translation>
    </message>
    <message>
        <source>스마트로인증</source>
        <translation>Xác thực Smartro</translation>
    </message>
    <message>
        <source>대기표출력</source>
        <translation>In phiếu số chờ</translation>
    </message>
    <message>
        <source>수표조회(KS)</source>
        <translation>Tra cứu séc (KS)</translation>
    </message>
    <message>
        <source>간편웹발주</source>
        <translation>Đặt hàng web nhanh</translation>
    </message>
    <message>
        <source>재고관리</source>
        <translation>Quản lý tồn kho</translation>
    </message>
    <message>
        <source>마감입력</source>
        <translation>Gửi doanh số ngày</translation>
    </message>
    <message>
        <source>BC쿠폰사용</source>
        <translation>Dùng phiếu BC</translation>
    </message>
    <message>
        <source>외상입금</source>
        <translation>Thu nợ</translation>
    </message>
    <message>
        <source>ASP매입</source>
        <translation>Nhập hàng (web)</translation>
    </message>
    <message>
        <source>ASP입출금</source>
        <translation>Thu chi (web)</translation>
    </message>
    <message>
        <source>ASP상품관리</source>
        <translation>Quản lý hàng (web)</translation>
    </message>
    <message>
        <source>ASP상품배치</source>
        <translation>Bố trí hàng (web)</translation>
    </message>
    <message>
        <source>손익표</source>
        <translation>Bảng lãi lỗ</translation>
    </message>
    <message>
        <source>간편손익관리</source>
        <translation>Lãi lỗ nhanh (web)</translation>
    </message>
    <message>
        <source>현금영수증(E)</source>
        <translation>Biên lai tiền mặt (E)</translation>
    </message>
    <message>
        <source>không có quyền.</source>
        <translation>Không có quyền.</translation>
    </message>
</context>
<context>
    <name>ProductDownload</name>
    <message>
        <source>상품정보 다운로드(Tải về)</source>
        <translation>Tải thông tin hàng hóa về</translation>
    </message>
    <message>
        <source>kết nối</source>
        <translation>Đang kết nối</translation>
    </message>
    <message>
        <source>liên can</source>
        <translation>Đã kết nối</translation>
    </message>
    <message>
        <source>Database Không thể được truy cập..</source>
        <translation>Không truy cập được dịch vụ trung tâm..</translation>
    </message>
    <message>
        <source>dáng tải về</source>
        <translation>Đang tải về</translation>
    </message>
    <message>
        <source>làm tải về xong</source>
        <translation>Tải về xong</translation>
    </message>
    <message>
        <source>Tải về không thành công; danh mục hàng vẫn như cũ.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProductListModel</name>
    <message>
        <source>CODE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tên</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bán giá</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đơn vị</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tiêu chuẩn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mua giá</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>thuế phụ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mã vạch</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProductMaintenance</name>
    <message>
        <source>dang ky ma sanpham</source>
        <translation>Hãy nhập mã sản phẩm</translation>
    </message>
    <message>
        <source>dang ky ten sanpham</source>
        <translation>Hãy nhập tên sản phẩm</translation>
    </message>
    <message>
        <source>khong duoc ma ten</source>
        <translation>Tên sản phẩm không được có dấu &apos; hoặc dấu phẩy</translation>
    </message>
    <message>
        <source> có muốn xóa %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chọn một sản phẩm để in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lỗi cơ sở dữ liệu: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>출력안함</source>
        <translation>Không in</translation>
    </message>
    <message>
        <source>#특정메뉴전송%1</source>
        <translation>#Gửi món riêng %1</translation>
    </message>
    <message>
        <source>Nhập mã nhóm hàng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Không in được nhãn: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProductSearchPanel</name>
    <message>
        <source>Kết quả tìm kiếm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mã</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tên món</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giá</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chọn</source>
        <translation>Chọn</translation>
    </message>
    <message>
        <source>hủy bỏ</source>
        <translation>Hủy bỏ</translation>
    </message>
</context>
<context>
    <name>ProgramUpgrade</name>
    <message>
        <source>업그레이드를 실행중입니다.</source>
        <translation>Đang nâng cấp chương trình.</translation>
    </message>
    <message>
        <source>업그레이드 파일목록 다운</source>
        <translation>Đã tải tệp nâng cấp về.</translation>
    </message>
    <message>
        <source>업그레이드 파일을 찾을수 없습니다.</source>
        <translation>Không tìm thấy tệp nâng cấp.</translation>
    </message>
    <message>
        <source>Tệp nâng cấp không khớp mã kiểm tra SHA-256; chương trình vẫn như cũ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đã hủy tải về; chương trình vẫn như cũ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Không cài đặt được bản nâng cấp; chương trình vẫn như cũ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chưa đặt địa chỉ nâng cấp (UpgradeURL trong Servers.ini).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RawPrinterDevice</name>
    <message>
        <source>Không mở được máy in %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Máy in %1 không nhận dữ liệu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Không kết nối được máy in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Không tìm thấy máy in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Không tìm thấy máy in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Không ghi được tệp %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Máy in %1 hết giấy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Máy in %1 đang mở nắp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Máy in %1 không sẵn sàng (offline).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cổng chưa mở</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>không có thiết bị</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReceiptPort</name>
    <message>
        <source>SERIAL COMPORT[%1] 를 Open ERROR</source>
        <translation>Không mở được cổng COM%1.</translation>
    </message>
    <message>
        <source>Thiết lập đã được thay đổi.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReceiptReprint</name>
    <message>
        <source>POS-NO lựa chọn.</source>
        <translation>Chọn máy POS.</translation>
    </message>
    <message>
        <source>Lưu trữ dữ liệu lỗi</source>
        <translation>Lỗi lưu dữ liệu: </translation>
    </message>
    <message>
        <source>Có không có dữ liệu.</source>
        <translation>Không có dữ liệu.</translation>
    </message>
    <message>
        <source>Tìm roi</source>
        <translation>Đã tìm xong.</translation>
    </message>
    <message>
        <source>Không có dữ liệu lấy</source>
        <translation>Hóa đơn không có dòng nào.</translation>
    </message>
</context>
<context>
    <name>ReportPreviewDialog</name>
    <message>
        <source>Xem trước</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đóng</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RunningNumbers</name>
    <message>
        <source>서버와 연결되어 있지않습니다(DB).</source>
        <translation type="vanished">Không kết nối được máy chủ (CSDL).</translation>
    </message>
    <message>
        <source>카운터 또는 서버를 점검(확인) 후 사용하십시요.</source>
        <translation type="vanished">Vui lòng kiểm tra quầy hoặc máy chủ rồi dùng lại.</translation>
    </message>
</context>
<context>
    <name>SaleChange</name>
    <message>
        <source>Lưu trữ dữ liệu lỗi</source>
        <translation>Lỗi lưu dữ liệu: </translation>
    </message>
    <message>
        <source>POS-NO lựa chọn.</source>
        <translation>Chọn máy POS.</translation>
    </message>
    <message>
        <source>Số hóa đơn không đúng: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Có không có dữ liệu.</source>
        <translation>Không có dữ liệu.</translation>
    </message>
    <message>
        <source>Tìm roi</source>
        <translation>Đã tìm xong.</translation>
    </message>
    <message>
        <source>lựa chọn.</source>
        <translation>Chọn một hóa đơn.</translation>
    </message>
    <message>
        <source>Hóa đơn không cần thay đổi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bạn muốn hủy bỏ?</source>
        <translation> — bạn muốn hủy hóa đơn này?</translation>
    </message>
    <message>
        <source>Đã thay đổi: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaleRecorder</name>
    <message>
        <source>Lưu trữ dữ liệu lỗi ( HSALETOTAL ) </source>
        <translation>Lỗi lưu dữ liệu ( HSALETOTAL ) </translation>
    </message>
    <message>
        <source>Lưu trữ dữ liệu lỗi ( HSALE )</source>
        <translation>Lỗi lưu dữ liệu ( HSALE )</translation>
    </message>
    <message>
        <source>Lưu trữ dữ liệu lỗi HTable )</source>
        <translation>Lỗi lưu dữ liệu ( HTable )</translation>
    </message>
    <message>
        <source>Lưu trữ dữ liệu lỗi ( Table_sub )</source>
        <translation>Lỗi lưu dữ liệu ( Table_sub )</translation>
    </message>
    <message>
        <source>Lưu trữ dữ liệu lỗi </source>
        <translation>Lỗi lưu dữ liệu </translation>
    </message>
    <message>
        <source>Khác với số tiền tính toán..</source>
        <translation>Số tiền khác với số đã tính.</translation>
    </message>
    <message>
        <source>kiểm tra lai</source>
        <translation>Vui lòng kiểm tra lại.</translation>
    </message>
</context>
<context>
    <name>SalesCalendar</name>
    <message>
        <source>월의 범위는 1~12입니다</source>
        <translation>Tháng phải từ 1 đến 12.</translation>
    </message>
    <message>
        <source>Lưu trữ dữ liệu lỗi</source>
        <translation>Lỗi lưu dữ liệu: </translation>
    </message>
</context>
<context>
    <name>SettingCatalogue</name>
    <message>
        <source>설정안함</source>
        <translation>Không thiết lập</translation>
    </message>
    <message>
        <source>100 đồng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 đồng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 đồng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.000 đồng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hiện số đơn vừa xong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gộp các dòng cùng món khi lưu đơn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cửa sổ thanh toán hiện tổng theo nhóm hàng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tự đặt số khách theo số món chính</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đổi màu bàn chờ lâu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bàn chờ lâu sau (phút)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Số màu của bàn chờ lâu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tô màu món đặc biệt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Số màu của món đặc biệt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tô màu món bị phàn nàn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Số màu của món bị phàn nàn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Báo ngay khi có món bị phàn nàn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nhập số khách không cần bấm OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đăng ký hàng mới ngay khi quét mã lạ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Không dùng gọi món</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mở ngăn kéo tiền trước khi hỏi thanh toán</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mở nhóm thực đơn đầu tiên khi bắt đầu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Số đơn đầu tiên trong ngày</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dùng trang hỗ trợ kỹ thuật</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Địa chỉ trang hỗ trợ kỹ thuật</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giảm giá theo hàng tồn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Không kiểm tra số kiểm của mã vạch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tách phiếu theo khách</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dùng món đặc biệt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In tổng tiền trên phiếu khách</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phiếu bếp chỉ in số đơn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hỏi lại trước khi thanh toán</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giữ nhân viên phục vụ theo bàn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hiện giờ khách vào bàn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hiện số khách trên bàn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hiện món đã gọi trên bàn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In số khách trên hóa đơn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Màu nút thực đơn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tự mở ngăn kéo tiền khi thanh toán</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hiện tổng tiền của đơn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chỉ mở ngăn kéo khi trả tiền mặt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hiện số tiền trên bàn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tự áp dụng giảm giá</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nút giảm giá theo phần trăm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thời gian chờ tối đa (phút)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quay vòng số đơn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Số đơn lớn nhất khi quay vòng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chỉ kết nối qua địa chỉ web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sao lưu dữ liệu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Địa chỉ dịch vụ gọi món qua web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Không gửi doanh thu khi đăng nhập</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gửi doanh thu khi chốt ngày</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xác nhận thu chi khi chốt ngày</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tự tải dữ liệu hàng hóa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chu kỳ làm mới bàn (giây)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giờ gửi doanh thu tự động</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phút gửi doanh thu tự động</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiêu đề phiếu gọi món</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiêu đề phiếu gọi thêm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiêu đề phiếu hủy món</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiêu đề phiếu in lại</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dùng hóa đơn đơn giản</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tên hàng trên hóa đơn đơn giản</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiêu đề hóa đơn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiêu đề phiếu khách</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiêu đề phiếu bếp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In các món của combo trên hóa đơn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hiện các món của combo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Số bản phiếu bếp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In phiếu khách</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In phiếu khách theo nhóm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In phiếu bếp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dòng trống đầu hóa đơn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dòng trống cuối hóa đơn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dòng trống đầu phiếu bếp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dòng trống cuối phiếu bếp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dòng trống đầu phiếu khách</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dòng trống cuối phiếu khách</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Số ký tự mỗi dòng hóa đơn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In món giá 0 trên hóa đơn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cách in phiếu bếp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phát âm thanh báo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In qua máy in của hệ thống</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Không cắt giấy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đẩy giấy trước khi cắt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM%1 chạy tốc độ SRP-350</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In logo cỡ lớn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In logo trên hóa đơn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thời gian báo cuộc gọi đến (giây)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Máy in hóa đơn ở cổng song song</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thiết bị ở cổng COM%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cổng song song in tới</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Máy in bếp ở COM%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loại máy in hóa đơn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loại máy in bếp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loại màn hình khách (cột)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loại đầu đọc thẻ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loại máy in phụ %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Máy in phụ %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cổng của máy in phụ %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Món của cổng song song in ở</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Món của COM%1 in ở</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Món của cổng phụ %1 in ở</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cổng song song in mọi món</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM%1 in mọi món</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cổng phụ %1 in mọi món</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chọn máy in bếp theo món</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dùng mã vạch của cân</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mã vạch cân: độ dài mã hàng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mã vạch cân: độ dài giá / trọng lượng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mã vạch cân: độ dài phần thứ ba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mã vạch cân: số chữ số lẻ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mã vạch cân: chữ số đầu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Màn hình khách hiện chữ Hàn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dòng chào 1 trên màn hình khách</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dòng chào 2 trên màn hình khách</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Số chữ số của màn hình khách</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quét mã vạch khi gọi món</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đọc rãnh 3 của thẻ từ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kiểu màn hình bàn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dùng cân</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Màu chữ tên bàn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiền đầu ca khi đăng nhập</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiền đầu ca cố định (đồng)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ngày bán theo đồng hồ (bán 24 giờ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tự chọn ngày bán</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giờ bắt đầu ngày bán (GG:PP)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chế độ quầy (số đơn thay cho bàn)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Không tính phí phục vụ cho hàng không thuế</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trừ kho khi bán</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ghi lý do khi hủy hóa đơn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phí phục vụ đã gồm trong giá</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dùng giá mở (nhập giá khi bán)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giá trên thực đơn nghĩa là &quot;hỏi giá&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hỏi lý do khi hủy món</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cho gọi món giá 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dấu của món combo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dấu của món tặng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cách làm tròn tổng tiền</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Làm tròn tới</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thuế GTGT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tính phí phục vụ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tính thuế cho mọi mặt hàng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phí phục vụ (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cho bán nợ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dùng phiếu quà tặng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xác thực phiếu quà tặng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nhận phiếu quà tặng của nơi khác</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Không thối tiền thừa của phiếu quà tặng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chỉ thối tiền thừa trên mức dưới đây</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mức được thối tiền thừa (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phải gọi món trước khi thanh toán</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nút đơn mới</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nút gọi thêm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nút hủy đơn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Không cho giảm giá cả đơn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cho giảm giá từng món</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cho giảm giá trên tạm tính</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ghi hàng hỏng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dùng quầy lễ tân</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thanh toán bằng phiếu quà tặng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thanh toán chia phần</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thanh toán bằng điểm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nhập thẻ bằng tay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thẻ trả trước</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In hóa đơn sau khi thanh toán</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dòng cuối hóa đơn %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tên cửa hàng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chủ cửa hàng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mã số thuế</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Điện thoại</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Địa chỉ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mã cửa hàng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mã công ty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Số máy bán hàng (1 đến 9999)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Máy chủ cơ sở dữ liệu (để trống: ngay trên máy này)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loại cơ sở dữ liệu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kiểu dòng hóa đơn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chữ thay cho &quot;bán nợ&quot; trên báo cáo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chữ thay cho &quot;phiếu quà tặng&quot; trên báo cáo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In tên món trên hóa đơn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In cả món đã gọi trên phiếu bếp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In to địa chỉ giao hàng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In to số điện thoại giao hàng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In hóa đơn khi chia phần</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In ghi chú trên phiếu khách</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In phiếu bếp khi sửa đơn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In số khách trên phiếu chờ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Số bản phiếu chờ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In phiếu khách ở máy in bếp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Máy in bếp in phiếu khách</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phiếu khách không in tên cửa hàng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phiếu khách không in thông tin thành viên</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In hóa đơn giao hàng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In phiếu khách giao hàng (bản 1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In phiếu khách giao hàng (bản 2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In đơn giá trên hóa đơn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cỡ chữ phiếu bếp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tên món hai dòng trên hóa đơn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiêu đề phiếu bếp chữ to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tên món phiếu bếp chữ to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In ghi chú cuối phiếu bếp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ghi chú phiếu bếp %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hóa đơn: in phần %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phiếu bếp: in phần %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phiếu bếp: in phần 9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phiếu bếp: chữ to phần %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Số bản hóa đơn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In phiếu thưởng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tỉ lệ phiếu thưởng (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ghi chú phiếu thưởng %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In số tiền trên phiếu bếp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hỏi trước khi in phiếu khách</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dùng tổng đài báo số gọi đến</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Máy để bàn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chế độ bán lẻ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bàn bị khóa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hiện nút xóa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tự lấy số đơn lớn nhất</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hỏi hóa đơn tiền mặt khi gọi món</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hỏi thẻ khi trả tiền mặt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xóa danh sách đơn sau khi thanh toán</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cỡ chữ danh sách đơn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tùy chọn danh sách đơn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In phiếu khách khi hủy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nhóm thực đơn bị khóa (ví dụ ,1,3,)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chia khách</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giao hàng qua dịch vụ ngoài</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hiện đơn gọi lại</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Màn hình giao hàng mới</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gọi khách bằng tên</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tích điểm cho khách</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tích điểm theo đơn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tích điểm theo số món</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tặng điểm cho khách mới</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Điểm mỗi đơn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Điểm mỗi món</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Điểm cho khách mới</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tên gọi khách mới</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Màu nút đang chọn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Màu nút không chọn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Màu món đặc biệt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Màu món bị phàn nàn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bàn chờ mốc %1 (phút)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Màu bàn chờ mốc %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ẩn nút đăng ký</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dùng giao hàng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dùng đặt bàn trước</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phải đăng nhập khi xóa món</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In phiếu hủy món</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Khóa thanh toán ở màn hình gọi món</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hiện món đã hủy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In phiếu bếp khi chuyển bàn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In hóa đơn khi chuyển bàn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In số đơn trên phiếu bếp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In số đơn trên hóa đơn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dùng màn hình bếp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Một quyền cho mọi lần hủy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chốt ngày riêng từng máy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nhân viên chỉ thấy thu chi của mình</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mở ngăn kéo khi xóa đơn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chế độ số chờ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chế độ tiệm tóc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cập nhật hàng hóa ngay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quét thẻ nhân viên</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cho hủy hóa đơn trả bằng thẻ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tự xác nhận giao dịch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cho hủy giao dịch thẻ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiền tố thẻ nhân viên</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cỡ chữ nút thực đơn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cỡ nút bàn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bán hàng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kết nối</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiêu đề phiếu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thiết bị</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bàn và ngày bán</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiền và thanh toán</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cửa hàng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tùy chọn in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tùy chọn khác</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đếm tiền theo mệnh giá khi kết thúc ngày</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thư mục sao lưu (trống: backup trong thư mục máy)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Số bản sao lưu giữ lại</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giữ nhật ký (ngày)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingDefaults</name>
    <message>
        <source>신규회원</source>
        <translation>Khách mới</translation>
    </message>
    <message>
        <source>외상</source>
        <translation>Bán nợ</translation>
    </message>
    <message>
        <source>상품권</source>
        <translation>Phiếu quà tặng</translation>
    </message>
    <message>
        <source>&lt;영수증&gt;</source>
        <translation>&lt;Hóa đơn&gt;</translation>
    </message>
    <message>
        <source>&lt;고객주문서&gt;</source>
        <translation>&lt;Phiếu gọi món&gt;</translation>
    </message>
    <message>
        <source>&lt;주방주문서&gt;</source>
        <translation>&lt;Phiếu bếp&gt;</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>재발행</source>
        <translation>In lại</translation>
    </message>
    <message>
        <source>찾아주셔서 감사합니다.</source>
        <translation>Cảm ơn quý khách đã ghé thăm.</translation>
    </message>
</context>
<context>
    <name>SettingsForm</name>
    <message>
        <source>부가세 적용안함 모드에서는 사용할 수 없습니다.</source>
        <translation>Không dùng được khi đang ở chế độ không tính thuế GTGT.</translation>
    </message>
    <message>
        <source>계산창 대분류 표시 가능모드에서는 사용할 수 없습니다.</source>
        <translation>Không dùng được khi màn thanh toán hiện nhóm lớn.</translation>
    </message>
    <message>
        <source>소계할인 가능모드에서는 사용할 수 없습니다.</source>
        <translation>Không dùng được khi bật giảm giá trên tổng.</translation>
    </message>
    <message>
        <source>24시간 영업모드를 먼저 선택하십시요.</source>
        <translation>Vui lòng chọn chế độ bán 24 giờ trước.</translation>
    </message>
    <message>
        <source>%1 phải là bật hoặc tắt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hãy chọn %1 trong danh sách.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 phải là số nguyên từ %2 đến %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 phải là số từ %2 đến %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 phải là giờ dạng GG:PP, ví dụ 06:00.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 phải là số nguyên từ 1 đến 9999.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 phải để trống hoặc là số nguyên từ %2 đến %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>부가세 적용안함 모드에서는 모든상품과세적용 기능을 사용할 수 없습니다.</source>
        <translation>Ở chế độ không tính thuế GTGT, không dùng được chức năng tính thuế cho mọi món.</translation>
    </message>
    <message>
        <source>부가세 적용안함 모드에서는 계산창 대분류 표시 가능을 사용할 수 없습니다.</source>
        <translation>Ở chế độ không tính thuế GTGT, không dùng được chức năng hiện nhóm lớn trên màn thanh toán.</translation>
    </message>
    <message>
        <source>객수 입력창 없이 주메뉴로 설정된 메뉴들의 갯수로 인원수 자동세팅</source>
        <translation>Không hỏi số khách: số khách tự lấy bằng số món chính đã gọi</translation>
    </message>
    <message>
        <source>기본설정으로 변경하시겠습니까?</source>
        <translation>Đưa về thiết lập mặc định?</translation>
    </message>
    <message>
        <source>(주의)설정하셨던 옵션들이 모두 해제됩니다.</source>
        <translation>(Chú ý) Mọi tùy chọn đã thiết lập sẽ bị xóa.</translation>
    </message>
    <message>
        <source>Một số thiết lập sẽ có hiệu lực sau khi khởi động lại chương trình.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Không ghi được tệp %1. Thiết lập chưa được lưu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Không ghi được tệp %1. Vị trí cơ sở dữ liệu chưa được lưu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Không ghi được tệp %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Không chạy được chương trình %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hãy chọn một bộ ảnh bàn trước.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Không tìm thấy ảnh bàn:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Không chép được ảnh %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>적용되었습니다.</source>
        <translation>Đã áp dụng.</translation>
    </message>
    <message>
        <source>Chưa đặt mật khẩu quản trị: mã đăng nhập 9999 với mật khẩu mặc định vẫn vào được.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mật khẩu quản trị phải gồm 4 đến 8 chữ số. Mật khẩu chưa được đặt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hai lần nhập không giống nhau. Mật khẩu chưa được đặt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Không ghi được tệp %1. Mật khẩu chưa được đặt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đã đặt mật khẩu quản trị. Mật khẩu mặc định của mã 9999 không còn dùng được.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(chưa đặt: không tải hàng về)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsLoader</name>
    <message>
        <source>PosNo=%1 trong ORBANA.ini không phải số máy từ 1 đến 9999.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SimpleReceipt</name>
    <message>
        <source>상품명</source>
        <translation>Tên hàng</translation>
    </message>
    <message>
        <source>수량   단가     금 액 </source>
        <translation>  SL Đơn giá    T.tiền</translation>
    </message>
    <message>
        <source>합계금액 : </source>
        <translation>Tổng cộng : </translation>
    </message>
    <message>
        <source>판매일시 : </source>
        <translation>Ngày bán : </translation>
    </message>
    <message>
        <source>결재방법 : </source>
        <translation>Thanh toán : </translation>
    </message>
    <message>
        <source>현금</source>
        <translation>Tiền mặt</translation>
    </message>
</context>
<context>
    <name>StaffMaintenance</name>
    <message>
        <source>Xin vui lòng nhập</source>
        <translation type="unfinished">Vui lòng nhập</translation>
    </message>
    <message>
        <source>đã Được quy định</source>
        <translation>ID này đã được đăng ký.</translation>
    </message>
    <message>
        <source>Đã được xử lý.</source>
        <translation type="unfinished">Đã xử lý xong.</translation>
    </message>
    <message>
        <source>lựa chọn</source>
        <translation>Hãy chọn một người dùng.</translation>
    </message>
    <message>
        <source>ID đã bị xóa., Tái sử dụng Bạn có chắc chắn bạn muốn?</source>
        <translation>ID này đã bị xóa. Dùng lại ID này?</translation>
    </message>
    <message>
        <source>ID đã được đăng ký. Sửa người dùng này?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Có bất kỳ lỗi</source>
        <translation type="unfinished">Có lỗi</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Không thể kết nối với cơ sở dữ liệu..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hãy chạy kiểm tra một lần nữa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chương trình cũ hơn cơ sở dữ liệu (phiên bản %1, chương trình: %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hãy cài đặt chương trình mới hơn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cơ sở dữ liệu không có các bảng của chương trình bán hàng.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hãy kiểm tra DBPATH trong Servers.ini, hoặc tạo cơ sở dữ liệu mới bằng tav --init-db.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Không thể nâng cấp cơ sở dữ liệu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cơ sở dữ liệu vẫn như cũ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Máy số %1 đang chạy trên cơ sở dữ liệu này.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TableLoader</name>
    <message>
        <source>HTABLE Table Loading Error - Hãy khởi động lại</source>
        <translation>Lỗi tải đơn bàn (HTABLE) - Hãy khởi động lại</translation>
    </message>
    <message>
        <source>HTABLE_SUB Table Loading Error - Hãy khởi động lại</source>
        <translation>Lỗi tải đơn bàn (HTABLE_SUB) - Hãy khởi động lại</translation>
    </message>
    <message>
        <source>HTABLE Table Loading Error 2 - Hãy khởi động lại</source>
        <translation>Lỗi tải đơn bàn 2 (HTABLE) - Hãy khởi động lại</translation>
    </message>
</context>
<context>
    <name>TableSaver</name>
    <message>
        <source>Số tiền khác nhau..</source>
        <translation>Số tiền không khớp.</translation>
    </message>
</context>
<context>
    <name>TfmCalcView</name>
    <message>
        <source>Thanh toán</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tên món</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đơn giá</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giảm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thành tiền</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tổng tiền hàng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giảm giá</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phí dịch vụ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trong đó thuế VAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thuế VAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Làm tròn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cần thu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quay lại</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thẻ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiền mặt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmCalendar</name>
    <message>
        <source>Đóng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vi_VN</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmCalendar2</name>
    <message>
        <source>1 ngày</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7 ngày</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 ngày</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đến = Từ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Từ = Đến</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đóng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Từ ngày</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đến ngày</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vi_VN</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmCashCheck</name>
    <message>
        <source>Kiểm tra tiền mặt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lịch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đóng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Có bất kỳ lỗi : </source>
        <translation type="unfinished">Có lỗi : </translation>
    </message>
</context>
<context>
    <name>TfmCashCount</name>
    <message>
        <source>Đếm tiền</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mệnh giá</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Số tờ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thành tiền</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tổng cộng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nhập</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đóng</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmCloseSale</name>
    <message>
        <source>Kết thúc ngày</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ngày</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nhân viên</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chuẩn bị tiền</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tiền mặt</source>
        <translation type="unfinished">Tiền mặt</translation>
    </message>
    <message>
        <source>Thẻ tín dụng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phiếu quà tặng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P O I N T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chấn thương</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giảm giá</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phục vụ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mất</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gửi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rút</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hoàn trả</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>không hoàn trả</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+Rút gọn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiền phải có</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiền đếm được</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chênh lệch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đếm tiền</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiền mặt hiện tại</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tra cứu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đổi thu ngân</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hạn chót hủy bỏ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đóng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Số</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Số tiền</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmDUAL</name>
    <message>
        <source>Màn hình khách hàng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tổng cộng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giảm giá</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phải trả</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiền mặt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thẻ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phiếu quà tặng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiền thối lại</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tên sản phẩm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Số</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Số tiền</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmDirStockReg</name>
    <message>
        <source>신규상품</source>
        <translation>Hàng mới</translation>
    </message>
    <message>
        <source>상품코드를 입력하십시요.</source>
        <translation>Hãy nhập mã hàng.</translation>
    </message>
    <message>
        <source>새상품등록중 오류 입력중인 자료를 확인하십시요.</source>
        <translation>Lỗi khi đăng ký hàng mới, hãy kiểm tra dữ liệu đang nhập.</translation>
    </message>
    <message>
        <source>이미등록되어있는 코드입니다.</source>
        <translation>Mã này đã được đăng ký.</translation>
    </message>
    <message>
        <source>Đăng ký hàng mới</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mã hàng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tên hàng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giá bán</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thuế</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đăng ký</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hủy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>과세</source>
        <translation>Chịu thuế</translation>
    </message>
    <message>
        <source>면세</source>
        <translation>Miễn thuế</translation>
    </message>
</context>
<context>
    <name>TfmDualENV</name>
    <message>
        <source>Màn hình khách hàng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>보조모니터 사용</source>
        <translation>Dùng màn hình khách hàng</translation>
    </message>
    <message>
        <source>Tệp %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hãy nhập vào một điều khoản quảng cáo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chữ chạy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Màn hình</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chọn tệp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xóa ô</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xem thử</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đặt lại</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lưu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đóng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Màn hình thứ hai (tự chọn)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tệp Flash (.swf) không phát được trên máy này.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmENV_SUB</name>
    <message>
        <source> (luôn bật)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thiết lập máy bán hàng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mã giá mở</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lý do hủy món</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loại phiếu quà tặng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dual Monitor</source>
        <translation>Màn hình phụ</translation>
    </message>
    <message>
        <source>CSDL trên máy này</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gửi mã cửa hàng, đặt lại địa chỉ web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gửi mã cửa hàng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logo hóa đơn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Áp dụng ảnh bàn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mật khẩu quản trị</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Về mặc định</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đóng, không lưu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lưu và đóng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* có hiệu lực sau khi khởi động lại.   Chữ xám: chỉ lưu lại, máy này chưa dùng.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Màn hình này chưa có trên máy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ảnh bàn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mật khẩu quản trị mới (4 đến 8 chữ số)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nhập lại mật khẩu quản trị mới</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dịch vụ sản phẩm trung tâm (Servers.ini [CENTRAL] DSN): %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmGiftCode</name>
    <message>
        <source>Loại phiếu quà tặng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mã</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tên phiếu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mệnh giá</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmInOut</name>
    <message>
        <source>Thu chi tiền mặt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nhập</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nhật ký</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đóng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tài khoản</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nhân viên</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ngày</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Số tiền</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ghi chú</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiền gửi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiền rút</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Số dư</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Số lượng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Có bất kỳ lỗi : </source>
        <translation type="unfinished">Có lỗi : </translation>
    </message>
    <message>
        <source>Hủy mục</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lưu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xóa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mã</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tên</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loại</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmJournal</name>
    <message>
        <source>Nhật ký chủ cửa hàng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đóng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ngày</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giờ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Máy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nhân viên</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loại</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nội dung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Số tiền</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trước</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Từ ngày</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đến ngày</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Có bất kỳ lỗi : </source>
        <translation type="unfinished">Có lỗi : </translation>
    </message>
    <message>
        <source>In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tổng hợp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Số lần</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmLogin</name>
    <message>
        <source>Đăng nhập</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đóng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ngày bán hàng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mật khẩu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmMain</name>
    <message>
        <source>Tính tiền</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giữ đơn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xóa món</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sửa số
lượng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiền mặt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thẻ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giảm giá</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quản lý</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thu nhỏ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thoát</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tìm món: tên hoặc mã…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Khôi phục</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hóa đơn %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Số đơn %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmManage</name>
    <message>
        <source>Quản lý</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nhật ký</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmMessage</name>
    <message>
        <source>Đồng ý</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hủy bỏ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Không</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Có</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmNumbering</name>
    <message>
        <source>Xóa</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmOpenDanga</name>
    <message>
        <source>Nhập giá bán</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⌫ Xóa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hủy bỏ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đồng ý</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmOpenDangaCode</name>
    <message>
        <source>Mã giá mở</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nhóm POS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tên giá</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Số tiền</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmOrdCanCode</name>
    <message>
        <source>Lý do hủy món</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mã hủy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lý do</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmOrdUser</name>
    <message>
        <source>Chọn nhân viên gọi món</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mã NV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mật khẩu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chạm tên là chọn ngay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hủy bỏ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đồng ý</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmPayGubun</name>
    <message>
        <source>Chọn hình thức thanh toán</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hủy bỏ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đồng ý</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmProdLayer</name>
    <message>
        <source>Bố trí thực đơn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>◀ Trang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trang ▶</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mã </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tên sản phẩm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giá</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tên nhóm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lưu nhóm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xóa nhóm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Màu nhóm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đặt món</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xóa nút</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Màu nút</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lưu và đóng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tất cả</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nhóm %1 · trang %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmQRtype2</name>
    <message>
        <source>Giảm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmReceipt</name>
    <message>
        <source>ĐT : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>người bán :</source>
        <translation>Người bán :</translation>
    </message>
    <message>
        <source>Tên / mã</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đ.G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T. tiền</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tổng tiền</source>
        <translation>Tổng tiền</translation>
    </message>
    <message>
        <source>thanh toán</source>
        <translation>Thanh toán</translation>
    </message>
    <message>
        <source>còn lại</source>
        <translation>Tiền thừa</translation>
    </message>
    <message>
        <source>thẻ</source>
        <translation>Thẻ</translation>
    </message>
    <message>
        <source>&lt; hóa đơn BÁN LẺ &gt;</source>
        <translation>&lt; HÓA ĐƠN BÁN LẺ &gt;</translation>
    </message>
    <message>
        <source>tiền mặt</source>
        <translation>Tiền mặt</translation>
    </message>
    <message>
        <source>Giảm giá</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miễn phí</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(HBL : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S.l</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*** BẢN SAO ***</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmRecvConfirm</name>
    <message>
        <source>Tiền thừa trả khách</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> giây</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đóng</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmSaleCalendar</name>
    <message>
        <source>Lịch bán hàng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tìm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 tháng</source>
        <translation>Chỉ 1 tháng</translation>
    </message>
    <message>
        <source>Đóng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Năm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tháng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chủ Nhật</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thứ Hai</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thứ ba</source>
        <translation>Thứ Ba</translation>
    </message>
    <message>
        <source>Thứ tư</source>
        <translation>Thứ Tư</translation>
    </message>
    <message>
        <source>Thứ năm</source>
        <translation>Thứ Năm</translation>
    </message>
    <message>
        <source>Thứ sáu</source>
        <translation>Thứ Sáu</translation>
    </message>
    <message>
        <source>Thứ bảy</source>
        <translation>Thứ Bảy</translation>
    </message>
    <message>
        <source>Tuần Tổng</source>
        <translation>Tổng tuần</translation>
    </message>
    <message>
        <source>tổng bán</source>
        <translation>Tổng bán</translation>
    </message>
    <message>
        <source>tiền mặt</source>
        <translation>Tiền mặt</translation>
    </message>
    <message>
        <source>thẻ</source>
        <translation>Thẻ</translation>
    </message>
    <message>
        <source>Tổng tháng</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmSaleDel</name>
    <message>
        <source>Sửa / hủy bán hàng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lịch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tất cả</source>
        <translation>Tất cả</translation>
    </message>
    <message>
        <source>tiền</source>
        <translation>Tiền mặt</translation>
    </message>
    <message>
        <source>thẻ</source>
        <translation>Thẻ</translation>
    </message>
    <message>
        <source>Phiếu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Biên lai số</source>
        <translation>Số hóa đơn</translation>
    </message>
    <message>
        <source>loại</source>
        <translation>Loại</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Giờ</translation>
    </message>
    <message>
        <source>tổng tiền </source>
        <translation>Tổng tiền</translation>
    </message>
    <message>
        <source>tiền mặt </source>
        <translation>Tiền mặt</translation>
    </message>
    <message>
        <source>thẻ   </source>
        <translation>Thẻ</translation>
    </message>
    <message>
        <source>Sản phẩm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Số tiền</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Máy in bếp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mã</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tìm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sản phẩm</source>
        <translation>Sản phẩm</translation>
    </message>
    <message>
        <source>Hủy hóa đơn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lấy lại</source>
        <translation>Bán lại</translation>
    </message>
    <message>
        <source>thay đổi tiền mất</source>
        <translation>Đổi sang tiền mặt</translation>
    </message>
    <message>
        <source>thay đổi thẻ</source>
        <translation>Đổi sang thẻ</translation>
    </message>
    <message>
        <source>Đóng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ngày</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Máy POS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thanh toán</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tổng tiền</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Số hóa đơn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ngày đã kết thúc</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmSetMenu</name>
    <message>
        <source>Chọn món trong combo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đã chọn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bỏ món chọn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>◀ Quay lại</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>◀ Nhóm trước</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nhóm sau ▶</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đã chọn %1 / %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đã chọn %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bước %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmSimpleRec</name>
    <message>
        <source>Hóa đơn đơn giản</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>품  명</source>
        <translation>Tên hàng</translation>
    </message>
    <message>
        <source>금 액  </source>
        <translation>Số tiền</translation>
    </message>
    <message>
        <source>Thêm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xóa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đóng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tên hàng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Số tiền</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>xin Kiểm tra máy in kết nối.</source>
        <translation>Xin kiểm tra kết nối máy in.</translation>
    </message>
    <message>
        <source>Lỗi nhận In.</source>
        <translation>Lỗi in hóa đơn.</translation>
    </message>
    <message>
        <source>Nhập tên hàng và số tiền.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmUpgrade</name>
    <message>
        <source>Nâng cấp chương trình</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bắt đầu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hủy tải về</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đóng</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmUser</name>
    <message>
        <source>Nhân viên</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>đăng nhập</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Tên</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>năng</source>
        <translation>Cấp</translation>
    </message>
    <message>
        <source>Lương giờ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đăng ký</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xóa người dùng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pha lê</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>xóa</source>
        <translation>Làm mới</translation>
    </message>
    <message>
        <source>Đóng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(không đổi)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mật khẩu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cấp quyền</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Số nhân viên</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmrePrint</name>
    <message>
        <source>In lại hóa đơn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chọn ngày</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Biên lai số</source>
        <translation>Số hóa đơn</translation>
    </message>
    <message>
        <source>loại</source>
        <translation>Loại</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Giờ</translation>
    </message>
    <message>
        <source>tổng tiền </source>
        <translation>Tổng tiền</translation>
    </message>
    <message>
        <source>tiền mặt </source>
        <translation>Tiền mặt</translation>
    </message>
    <message>
        <source>thẻ   </source>
        <translation>Thẻ</translation>
    </message>
    <message>
        <source>Tìm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In bản sao</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đóng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Từ ngày</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đến ngày</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Máy POS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lựa chọn.</source>
        <translation>Chọn một hóa đơn.</translation>
    </message>
    <message>
        <source>xin Kiểm tra máy in kết nối.</source>
        <translation>Xin kiểm tra kết nối máy in.</translation>
    </message>
    <message>
        <source>Đã in bản sao.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tfrexit</name>
    <message>
        <source>Bạn có chắc chắn?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do You Want ReBoot??</source>
        <translation>Bạn có muốn khởi động lại máy?</translation>
    </message>
    <message>
        <source>Đăng xuất</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tắt máy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Khởi động lại</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thoát chương trình</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quay lại</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmBarKey</name>
    <message>
        <source>Mã vạch:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmBuy</name>
    <message>
        <source>Sản phẩm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mã, tên hoặc mã vạch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tìm kiếm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sản phẩm mới (F3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mở sản phẩm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xóa sản phẩm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nhóm hàng mới</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bố trí menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In nhãn giá</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đóng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>đăng kỹ</source>
        <translation>đăng ký</translation>
    </message>
    <message>
        <source>hủy bỏ</source>
        <translation type="unfinished">Hủy bỏ</translation>
    </message>
    <message>
        <source>Mã mới (F7)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mã</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tên</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tên 2 / mã vạch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quy cách</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đơn vị</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Máy in bếp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giá mua</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giá bán</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giá vốn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nhóm hàng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thuế</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Món bộ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mã nhóm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tên nhóm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tên 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tên 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in mã vạch 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in mã vạch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Số lượng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>설정안함</source>
        <translation>Không có</translation>
    </message>
    <message>
        <source>자료수정</source>
        <translation>Lưu thay đổi</translation>
    </message>
    <message>
        <source>Nhãn đã lưu vào %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>자료등록</source>
        <translation>Đăng ký dữ liệu</translation>
    </message>
</context>
<context>
    <name>TfrmSaleReady</name>
    <message>
        <source>Chuẩn bị tiền mặt</source>
        <translation>Tiền đầu ca</translation>
    </message>
    <message>
        <source>Ngày giờ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nhân viên</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Số tiền</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lưu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hủy mục</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Đóng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ngày</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giờ</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TotalsPanel</name>
    <message>
        <source>SỐ MÓN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CẦN THU</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TouchKeyboard</name>
    <message>
        <source>Xóa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Khoảng trắng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hủy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WaitingTicket</name>
    <message>
        <source>&lt;&lt;대기표&gt;&gt;</source>
        <translation>&lt;&lt;Phiếu số chờ&gt;&gt;</translation>
    </message>
    <message>
        <source>대기인원 : </source>
        <translation>Số người chờ : </translation>
    </message>
    <message>
        <source>대기번호 : </source>
        <translation>Số thứ tự : </translation>
    </message>
    <message>
        <source>출력시간:</source>
        <translation>Giờ in:</translation>
    </message>
</context>
<context>
    <name>WidgetPaymentHooks</name>
    <message>
        <source>Không có máy in biên nhận.</source>
        <translation>Không có máy in hóa đơn.</translation>
    </message>
</context>
</TS>
