#include "backoffice/FunctionCatalogue.h"

#include <array>

namespace {

struct CatalogueEntry
{
    const char *name;
    const char *caption;
    const char *privilege;
};

// Index = function code; entry 0 is unused.
constexpr std::array<CatalogueEntry, 66> Entries = {{
    {"", "", ""},
    {"쿠폰설정", "Thiết lập phiếu giảm giá", "40051"},
    {"좌석설정", "Thiết lập chỗ ngồi", "40052"},
    {"오픈단가코드", "Mã giá mở", "40053"},
    {"주문취소코드", "Mã hủy món", "40054"},
    {"상품권코드", "Mã phiếu quà tặng", "40055"},
    {"아이템코드", "Mã món thêm", "40056"},
    {"신용카드설정", "Thiết lập thẻ tín dụng", "40057"},
    {"포인트설정", "Thiết lập điểm", "40058"},
    {"신용승인내역", "Lịch sử duyệt thẻ", "40022"},
    {"객수코드", "Mã số khách", "40060"},
    {"간이영수증", "Hóa đơn đơn giản", "40061"},
    {"세트메뉴", "Thực đơn combo", "40242"},
    {"업그레이드", "Nâng cấp chương trình", "40062"},
    {"", "", ""},
    {"자료삭제", "Xóa dữ liệu", "50002"},
    {"DINEWISE WEB", "Trang web cửa hàng", ""},
    {"영수증로고등록", "Đăng ký logo hóa đơn", "50003"},
    {"e멤버스쿠폰설정", "Phiếu thành viên điện tử", "40064"},
    {"마스터관리", "Quản lý dữ liệu gốc", "40065"},
    {"현금영수증설정", "Thiết lập biên lai tiền mặt", "40070"},
    {"쿠폰발행", "Phát phiếu giảm giá", "40071"},
    {"보조모니터설정", "Thiết lập màn hình khách", "40072"},
    {"포인트임의적립", "Tích điểm tay", "90001"},
    {"현금영수증발행", "Phát biên lai tiền mặt", "90002"},
    {"메신져", "Tin nhắn", "70001"},
    {"빠른고객등록", "Đăng ký khách nhanh", "70002"},
    {"수발주등록", "Đặt hàng (web)", ""},
    {"출퇴근등록", "Chấm công", "10001"},
    {"근태관리", "Quản lý chuyên cần", "10002"},
    {"급여관리", "Quản lý lương", "10003"},
    {"영수증재발행", "In lại hóa đơn", "40041"},
    {"매출변경", "Sửa / hủy bán hàng", "40024"},
    {"현금점검", "Kiểm tra tiền mặt", "40048"},
    {"메뉴배치", "Bố trí thực đơn", "40142"},
    {"카드반품", "Hoàn tiền thẻ", ""},
    {"재고조회", "Xem tồn kho", ""},
    {"고객관리", "Quản lý khách hàng", "40026"},
    {"(E)포인트임의적립", "Tích điểm tay (E)", ""},
    {"마감등록", "Đóng ca / kết ngày", "40009"},
    {"메세지관리", "Quản lý tin nhắn", ""},
    {"고객관리(GB)", "Khách hàng (web)", "40026"},
    {"예약관리", "Quản lý đặt chỗ", "40082"},
    {"금전통", "Mở ngăn kéo tiền", "40010"},
    {"발주등록2", "Đặt hàng 2", ""},
    {"포인트내역", "Lịch sử điểm", "90011"},
    {"스타밴인증", "Xác thực StarVAN", "90017"},
    {"스마트로인증", "Xác thực Smartro", "90018"},
    {"대기표출력", "In phiếu số chờ", "90019"},
    {"수표조회(KS)", "Tra cứu séc (KS)", "90020"},
    {"Supplier ordering", "Đặt hàng nhà cung cấp", ""},
    {"대리운전", "Tài xế thay", ""},
    {"개체관리", "Quản lý cá thể", ""},
    {"간편웹발주", "Đặt hàng web nhanh", "90021"},
    {"재고관리", "Quản lý tồn kho", "90022"},
    {"마감입력", "Gửi doanh số ngày", "90023"},
    {"BC쿠폰사용", "Dùng phiếu BC", "90024"},
    {"외상입금", "Thu nợ", "90025"},
    {"ASP매입", "Nhập hàng (web)", "61001"},
    {"ASP입출금", "Thu chi (web)", "61002"},
    {"ASP상품관리", "Quản lý hàng (web)", "61003"},
    {"ASP상품배치", "Bố trí hàng (web)", "61004"},
    {"입출금", "Thu chi tiền mặt", "40046"},
    {"ASP손익표", "Bảng lãi lỗ (web)", "61005"},
    {"간편손익관리", "Lãi lỗ nhanh (web)", "61006"},
    {"현금영수증(E)", "Hủy bán tiền mặt", "90003"},
}};

const CatalogueEntry *entry(int code)
{
    if (code <= 0 || code >= int(Entries.size()))
        return nullptr;
    return &Entries[std::size_t(code)];
}

}

namespace FunctionCatalogue {

QString ProgramNM(int code)
{
    const CatalogueEntry *e = entry(code);
    return e ? QString::fromUtf8(e->name) : QString();
}

QString ProgramVil(int code)
{
    const CatalogueEntry *e = entry(code);
    return e ? QString::fromLatin1(e->privilege) : QString();
}

QString caption(int code)
{
    const CatalogueEntry *e = entry(code);
    return e ? QString::fromUtf8(e->caption) : QString();
}

}
