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
    <name>CashDrawer</name>
    <message>
        <source>không có quyền.</source>
        <translation>No permission.</translation>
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
        <translation type="unfinished" />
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
        <translation type="unfinished" />
    </message>
    <message>
        <source>Prt-2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Prt-3</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Prt-4</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Prt-5</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Prt-6</source>
        <translation type="unfinished" />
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
        <translation type="unfinished" />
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
        <translation type="unfinished" />
    </message>
    <message>
        <source>9600-WRP(와이즈)</source>
        <translation>9600-WRP (Wise)</translation>
    </message>
    <message>
        <source>KCP</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Call-1ch</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Call-2ch</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>*SRP350*</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>CallStar</source>
        <translation type="unfinished" />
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
        <translation type="unfinished" />
    </message>
    <message>
        <source>115200BPS-EPSON/ELLIX</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>KM-1000/P-100</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>38400BPS-KS(7800i)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>*SRP-350*</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>KOCES-T5500</source>
        <translation type="unfinished" />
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
        <translation type="unfinished" />
    </message>
    <message>
        <source>TOSHIBA</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>NNP1500</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>VPS-9900</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>WISE-200</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>SSR-1200</source>
        <translation type="unfinished" />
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
    <name>MenuPadButton</name>
    <message>
        <source>NGƯNG</source>
        <translation>STOP</translation>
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
        <translation>Not connected to the server (DB).</translation>
    </message>
    <message>
        <source>카운터 또는 서버를 점검(확인) 후 사용하십시요.</source>
        <translation>Check the counter or the server, then try again.</translation>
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
</context>
<context>
    <name>SettingsLoader</name>
    <message>
        <source>PosNo=%1 trong ORBANA.ini không phải số máy từ 1 đến 9999.</source>
        <translation>PosNo=%1 in ORBANA.ini is not a till number from 1 to 9999.</translation>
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
