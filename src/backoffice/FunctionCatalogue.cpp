/*
 * Maps a function code to three strings kept in one fixed table: a stored name, a caption shown
 * through Qt translation, and a privilege string. Every lookup goes through entry(), which gives
 * no entry for codes outside 1–65, so the public calls return an empty QString for them.
 * QT_TRANSLATE_NOOP only marks literals for extraction and leaves them as they are, so caption()
 * is the only call that translates at run time.
 */
#include "backoffice/FunctionCatalogue.h"

#include <QCoreApplication>

#include <array>

namespace {

// One row of the code table. Every member points at a string literal, so the pointer entry()
// returns stays valid for the whole run.
struct CatalogueEntry
{
    // Marked for extraction like the caption, but ProgramNM returns it untranslated.
    const char *name;
    // The source text for QCoreApplication::translate. The context given here and the one
    // caption() passes must be the same string, or no translation is found.
    const char *caption;
    // Digits or empty. The same code can sit under two function codes: 37 and 41 share one.
    const char *privilege;
};

// Index = function code; entry 0 is unused.
constexpr std::array<CatalogueEntry, 66> Entries = {{
    {"", "", ""},
    {QT_TRANSLATE_NOOP("FunctionCatalogue", "쿠폰설정"), QT_TRANSLATE_NOOP("FunctionCatalogue", "Thiết lập phiếu giảm giá"), "40051"},
    {QT_TRANSLATE_NOOP("FunctionCatalogue", "좌석설정"), QT_TRANSLATE_NOOP("FunctionCatalogue", "Thiết lập chỗ ngồi"), "40052"},
    {QT_TRANSLATE_NOOP("FunctionCatalogue", "오픈단가코드"), QT_TRANSLATE_NOOP("FunctionCatalogue", "Mã giá mở"), "40053"},
    {QT_TRANSLATE_NOOP("FunctionCatalogue", "주문취소코드"), QT_TRANSLATE_NOOP("FunctionCatalogue", "Mã hủy món"), "40054"},
    {QT_TRANSLATE_NOOP("FunctionCatalogue", "상품권코드"), QT_TRANSLATE_NOOP("FunctionCatalogue", "Mã phiếu quà tặng"), "40055"},
    {QT_TRANSLATE_NOOP("FunctionCatalogue", "아이템코드"), QT_TRANSLATE_NOOP("FunctionCatalogue", "Mã món thêm"), "40056"},
    {QT_TRANSLATE_NOOP("FunctionCatalogue", "신용카드설정"), QT_TRANSLATE_NOOP("FunctionCatalogue", "Thiết lập thẻ tín dụng"), "40057"},
    {QT_TRANSLATE_NOOP("FunctionCatalogue", "포인트설정"), QT_TRANSLATE_NOOP("FunctionCatalogue", "Thiết lập điểm"), "40058"},
    {QT_TRANSLATE_NOOP("FunctionCatalogue", "신용승인내역"), QT_TRANSLATE_NOOP("FunctionCatalogue", "Lịch sử duyệt thẻ"), "40022"},
    {QT_TRANSLATE_NOOP("FunctionCatalogue", "객수코드"), QT_TRANSLATE_NOOP("FunctionCatalogue", "Mã số khách"), "40060"},
    {QT_TRANSLATE_NOOP("FunctionCatalogue", "간이영수증"), QT_TRANSLATE_NOOP("FunctionCatalogue", "Hóa đơn đơn giản"), "40061"},
    {QT_TRANSLATE_NOOP("FunctionCatalogue", "세트메뉴"), QT_TRANSLATE_NOOP("FunctionCatalogue", "Thực đơn combo"), "40242"},
    {QT_TRANSLATE_NOOP("FunctionCatalogue", "업그레이드"), QT_TRANSLATE_NOOP("FunctionCatalogue", "Nâng cấp chương trình"), "40062"},
    {"", "", ""},
    {QT_TRANSLATE_NOOP("FunctionCatalogue", "자료삭제"), QT_TRANSLATE_NOOP("FunctionCatalogue", "Xóa dữ liệu"), "50002"},
    {QT_TRANSLATE_NOOP("FunctionCatalogue", "DINEWISE WEB"), QT_TRANSLATE_NOOP("FunctionCatalogue", "Trang web cửa hàng"), ""},
    {QT_TRANSLATE_NOOP("FunctionCatalogue", "영수증로고등록"), QT_TRANSLATE_NOOP("FunctionCatalogue", "Đăng ký logo hóa đơn"), "50003"},
    {QT_TRANSLATE_NOOP("FunctionCatalogue", "e멤버스쿠폰설정"), QT_TRANSLATE_NOOP("FunctionCatalogue", "Phiếu thành viên điện tử"), "40064"},
    {QT_TRANSLATE_NOOP("FunctionCatalogue", "마스터관리"), QT_TRANSLATE_NOOP("FunctionCatalogue", "Quản lý dữ liệu gốc"), "40065"},
    {QT_TRANSLATE_NOOP("FunctionCatalogue", "현금영수증설정"), QT_TRANSLATE_NOOP("FunctionCatalogue", "Thiết lập biên lai tiền mặt"), "40070"},
    {QT_TRANSLATE_NOOP("FunctionCatalogue", "쿠폰발행"), QT_TRANSLATE_NOOP("FunctionCatalogue", "Phát phiếu giảm giá"), "40071"},
    {QT_TRANSLATE_NOOP("FunctionCatalogue", "보조모니터설정"), QT_TRANSLATE_NOOP("FunctionCatalogue", "Thiết lập màn hình khách"), "40072"},
    {QT_TRANSLATE_NOOP("FunctionCatalogue", "포인트임의적립"), QT_TRANSLATE_NOOP("FunctionCatalogue", "Tích điểm tay"), "90001"},
    {QT_TRANSLATE_NOOP("FunctionCatalogue", "현금영수증발행"), QT_TRANSLATE_NOOP("FunctionCatalogue", "Phát biên lai tiền mặt"), "90002"},
    {QT_TRANSLATE_NOOP("FunctionCatalogue", "메신져"), QT_TRANSLATE_NOOP("FunctionCatalogue", "Tin nhắn"), "70001"},
    {QT_TRANSLATE_NOOP("FunctionCatalogue", "빠른고객등록"), QT_TRANSLATE_NOOP("FunctionCatalogue", "Đăng ký khách nhanh"), "70002"},
    {QT_TRANSLATE_NOOP("FunctionCatalogue", "수발주등록"), QT_TRANSLATE_NOOP("FunctionCatalogue", "Đặt hàng (web)"), ""},
    {QT_TRANSLATE_NOOP("FunctionCatalogue", "출퇴근등록"), QT_TRANSLATE_NOOP("FunctionCatalogue", "Chấm công"), "10001"},
    {QT_TRANSLATE_NOOP("FunctionCatalogue", "근태관리"), QT_TRANSLATE_NOOP("FunctionCatalogue", "Quản lý chuyên cần"), "10002"},
    {QT_TRANSLATE_NOOP("FunctionCatalogue", "급여관리"), QT_TRANSLATE_NOOP("FunctionCatalogue", "Quản lý lương"), "10003"},
    {QT_TRANSLATE_NOOP("FunctionCatalogue", "영수증재발행"), QT_TRANSLATE_NOOP("FunctionCatalogue", "In lại hóa đơn"), "40041"},
    {QT_TRANSLATE_NOOP("FunctionCatalogue", "매출변경"), QT_TRANSLATE_NOOP("FunctionCatalogue", "Sửa / hủy bán hàng"), "40024"},
    {QT_TRANSLATE_NOOP("FunctionCatalogue", "현금점검"), QT_TRANSLATE_NOOP("FunctionCatalogue", "Kiểm tra tiền mặt"), "40048"},
    {QT_TRANSLATE_NOOP("FunctionCatalogue", "메뉴배치"), QT_TRANSLATE_NOOP("FunctionCatalogue", "Bố trí thực đơn"), "40142"},
    {QT_TRANSLATE_NOOP("FunctionCatalogue", "카드반품"), QT_TRANSLATE_NOOP("FunctionCatalogue", "Hoàn tiền thẻ"), ""},
    {QT_TRANSLATE_NOOP("FunctionCatalogue", "재고조회"), QT_TRANSLATE_NOOP("FunctionCatalogue", "Xem tồn kho"), ""},
    {QT_TRANSLATE_NOOP("FunctionCatalogue", "고객관리"), QT_TRANSLATE_NOOP("FunctionCatalogue", "Quản lý khách hàng"), "40026"},
    {QT_TRANSLATE_NOOP("FunctionCatalogue", "(E)포인트임의적립"), QT_TRANSLATE_NOOP("FunctionCatalogue", "Tích điểm tay (E)"), ""},
    {QT_TRANSLATE_NOOP("FunctionCatalogue", "마감등록"), QT_TRANSLATE_NOOP("FunctionCatalogue", "Đóng ca / kết ngày"), "40009"},
    {QT_TRANSLATE_NOOP("FunctionCatalogue", "메세지관리"), QT_TRANSLATE_NOOP("FunctionCatalogue", "Quản lý tin nhắn"), ""},
    {QT_TRANSLATE_NOOP("FunctionCatalogue", "고객관리(GB)"), QT_TRANSLATE_NOOP("FunctionCatalogue", "Khách hàng (web)"), "40026"},
    {QT_TRANSLATE_NOOP("FunctionCatalogue", "예약관리"), QT_TRANSLATE_NOOP("FunctionCatalogue", "Quản lý đặt chỗ"), "40082"},
    {QT_TRANSLATE_NOOP("FunctionCatalogue", "금전통"), QT_TRANSLATE_NOOP("FunctionCatalogue", "Mở ngăn kéo tiền"), "40010"},
    {QT_TRANSLATE_NOOP("FunctionCatalogue", "발주등록2"), QT_TRANSLATE_NOOP("FunctionCatalogue", "Đặt hàng 2"), ""},
    {QT_TRANSLATE_NOOP("FunctionCatalogue", "포인트내역"), QT_TRANSLATE_NOOP("FunctionCatalogue", "Lịch sử điểm"), "90011"},
    {QT_TRANSLATE_NOOP("FunctionCatalogue", "스타밴인증"), QT_TRANSLATE_NOOP("FunctionCatalogue", "Xác thực StarVAN"), "90017"},
    {QT_TRANSLATE_NOOP("FunctionCatalogue", "스마트로인증"), QT_TRANSLATE_NOOP("FunctionCatalogue", "Xác thực Smartro"), "90018"},
    {QT_TRANSLATE_NOOP("FunctionCatalogue", "대기표출력"), QT_TRANSLATE_NOOP("FunctionCatalogue", "In phiếu số chờ"), "90019"},
    {QT_TRANSLATE_NOOP("FunctionCatalogue", "수표조회(KS)"), QT_TRANSLATE_NOOP("FunctionCatalogue", "Tra cứu séc (KS)"), "90020"},
    {QT_TRANSLATE_NOOP("FunctionCatalogue", "Supplier ordering"), QT_TRANSLATE_NOOP("FunctionCatalogue", "Đặt hàng nhà cung cấp"), ""},
    {QT_TRANSLATE_NOOP("FunctionCatalogue", "대리운전"), QT_TRANSLATE_NOOP("FunctionCatalogue", "Tài xế thay"), ""},
    {QT_TRANSLATE_NOOP("FunctionCatalogue", "개체관리"), QT_TRANSLATE_NOOP("FunctionCatalogue", "Quản lý cá thể"), ""},
    {QT_TRANSLATE_NOOP("FunctionCatalogue", "간편웹발주"), QT_TRANSLATE_NOOP("FunctionCatalogue", "Đặt hàng web nhanh"), "90021"},
    {QT_TRANSLATE_NOOP("FunctionCatalogue", "재고관리"), QT_TRANSLATE_NOOP("FunctionCatalogue", "Quản lý tồn kho"), "90022"},
    {QT_TRANSLATE_NOOP("FunctionCatalogue", "마감입력"), QT_TRANSLATE_NOOP("FunctionCatalogue", "Gửi doanh số ngày"), "90023"},
    {QT_TRANSLATE_NOOP("FunctionCatalogue", "BC쿠폰사용"), QT_TRANSLATE_NOOP("FunctionCatalogue", "Dùng phiếu BC"), "90024"},
    {QT_TRANSLATE_NOOP("FunctionCatalogue", "외상입금"), QT_TRANSLATE_NOOP("FunctionCatalogue", "Thu nợ"), "90025"},
    {QT_TRANSLATE_NOOP("FunctionCatalogue", "ASP매입"), QT_TRANSLATE_NOOP("FunctionCatalogue", "Nhập hàng (web)"), "61001"},
    {QT_TRANSLATE_NOOP("FunctionCatalogue", "ASP입출금"), QT_TRANSLATE_NOOP("FunctionCatalogue", "Thu chi (web)"), "61002"},
    {QT_TRANSLATE_NOOP("FunctionCatalogue", "ASP상품관리"), QT_TRANSLATE_NOOP("FunctionCatalogue", "Quản lý hàng (web)"), "61003"},
    {QT_TRANSLATE_NOOP("FunctionCatalogue", "ASP상품배치"), QT_TRANSLATE_NOOP("FunctionCatalogue", "Bố trí hàng (web)"), "61004"},
    {QT_TRANSLATE_NOOP("FunctionCatalogue", "입출금"), QT_TRANSLATE_NOOP("FunctionCatalogue", "Thu chi tiền mặt"), "40046"},
    {QT_TRANSLATE_NOOP("FunctionCatalogue", "ASP손익표"), QT_TRANSLATE_NOOP("FunctionCatalogue", "Bảng lãi lỗ (web)"), "61005"},
    {QT_TRANSLATE_NOOP("FunctionCatalogue", "간편손익관리"), QT_TRANSLATE_NOOP("FunctionCatalogue", "Lãi lỗ nhanh (web)"), "61006"},
    {QT_TRANSLATE_NOOP("FunctionCatalogue", "현금영수증(E)"), QT_TRANSLATE_NOOP("FunctionCatalogue", "Hủy bán tiền mặt"), "90003"},
}};

const CatalogueEntry *entry(int code)
{
    // The table has 66 rows, so valid codes are 1 to 65; 0, negatives and 66 or above give
    // nullptr. Code 14 passes the check although its row is all empty strings, so every call
    // returns an empty string for it rather than finding no entry.
    if (code <= 0 || code >= int(Entries.size()))
        return nullptr;
    // The cast to size_t comes after the range check, so it never sees a negative code.
    return &Entries[std::size_t(code)];
}

}

namespace FunctionCatalogue {

// Decoded as UTF-8 because the names hold non-ASCII text; codes with no entry give a
// default-constructed QString.
QString ProgramNM(int code)
{
    const CatalogueEntry *e = entry(code);
    // As stored in the settings: never translated.
    return e ? QString::fromUtf8(e->name) : QString();
}

// Returns the privilege string of the code's row; it is empty for codes out of range and for rows
// that carry none.
QString ProgramVil(int code)
{
    const CatalogueEntry *e = entry(code);
    // Each privilege literal is ASCII digits or empty, so Latin-1 decoding gives the same text
    // UTF-8 would.
    return e ? QString::fromLatin1(e->privilege) : QString();
}

QString caption(int code)
{
    const CatalogueEntry *e = entry(code);
    // Translates on each call, so a translator installed later is picked up; when there is no
    // matching translation, translate returns the source caption unchanged.
    return e ? QCoreApplication::translate("FunctionCatalogue", e->caption) : QString();
}

}
