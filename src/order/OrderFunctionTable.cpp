/*
 * Maps the numbered order-screen functions to a translated caption and the privilege code listed
 * for each, and keeps a separate English caption list for ids 1..30. Both table lookups go through
 * entry, which turns any id outside 1..62 into an empty result. Captions are marked with
 * QT_TRANSLATE_NOOP and translated only on lookup in the same "OrderFunctionTable" context, so the
 * table itself holds the source text. neededRight differs from ordPrgVil only for function 19,
 * which it ties to Right::SalesChange.
 */
#include "order/OrderFunctionTable.h"

#include <QCoreApplication>

#include "core/Privileges.h"

#include <array>

namespace {

// One function: the source text of its caption and its privilege code, an empty string where none
// is listed.
struct FunctionEntry
{
    const char *caption;
    const char *privilege;
};

// Index = function id; entry 0 is unused.
constexpr std::array<FunctionEntry, 63> Functions = {{
    {"", ""},
    {QT_TRANSLATE_NOOP("OrderFunctionTable", "Quản lý khách hàng"), "40026"},
    {QT_TRANSLATE_NOOP("OrderFunctionTable", "Hóa đơn đơn giản"), "40061"},
    {QT_TRANSLATE_NOOP("OrderFunctionTable", "Phát phiếu giảm giá"), "40071"},
    {QT_TRANSLATE_NOOP("OrderFunctionTable", "Quản lý giao hàng"), ""},
    {QT_TRANSLATE_NOOP("OrderFunctionTable", "Tích điểm"), "90001"},
    {QT_TRANSLATE_NOOP("OrderFunctionTable", "Đơn chờ"), ""},
    {QT_TRANSLATE_NOOP("OrderFunctionTable", "Biên lai"), "90002"},
    {QT_TRANSLATE_NOOP("OrderFunctionTable", "Đổi số khách"), ""},
    {QT_TRANSLATE_NOOP("OrderFunctionTable", "Hủy tất cả"), ""},
    {QT_TRANSLATE_NOOP("OrderFunctionTable", "Giảm % tất cả"), ""},
    {QT_TRANSLATE_NOOP("OrderFunctionTable", "Giảm tiền tất cả"), ""},
    {QT_TRANSLATE_NOOP("OrderFunctionTable", "Miễn phí tất cả"), ""},
    {QT_TRANSLATE_NOOP("OrderFunctionTable", "Hóa đơn tiền mặt"), "90002"},
    {QT_TRANSLATE_NOOP("OrderFunctionTable", "Dịch vụ tin nhắn"), "70001"},
    {QT_TRANSLATE_NOOP("OrderFunctionTable", "Đăng ký khách nhanh"), ""},
    {QT_TRANSLATE_NOOP("OrderFunctionTable", "In lại phiếu bếp"), ""},
    {QT_TRANSLATE_NOOP("OrderFunctionTable", "Mở ngăn kéo"), ""},
    {QT_TRANSLATE_NOOP("OrderFunctionTable", "Hủy bán hàng"), "40024"},
    {QT_TRANSLATE_NOOP("OrderFunctionTable", "Trả hàng"), ""},
    {QT_TRANSLATE_NOOP("OrderFunctionTable", "Mang đi"), ""},
    {QT_TRANSLATE_NOOP("OrderFunctionTable", "Món"), ""},
    {QT_TRANSLATE_NOOP("OrderFunctionTable", "Phiếu tạm tính"), ""},
    {QT_TRANSLATE_NOOP("OrderFunctionTable", "Giảm giá %"), ""},
    {QT_TRANSLATE_NOOP("OrderFunctionTable", "Giảm giá tiền"), ""},
    {QT_TRANSLATE_NOOP("OrderFunctionTable", "Miễn phí"), "90016"},
    {QT_TRANSLATE_NOOP("OrderFunctionTable", "In phiếu gọi món"), ""},
    {QT_TRANSLATE_NOOP("OrderFunctionTable", "Loại VAT"), ""},
    {QT_TRANSLATE_NOOP("OrderFunctionTable", "VAT tất cả"), ""},
    {QT_TRANSLATE_NOOP("OrderFunctionTable", "Đổi đơn giá"), ""},
    {QT_TRANSLATE_NOOP("OrderFunctionTable", "Hoàn tiền thẻ"), "10003"},
    {QT_TRANSLATE_NOOP("OrderFunctionTable", "Xem tồn kho"), ""},
    {QT_TRANSLATE_NOOP("OrderFunctionTable", "Thu chi tiền mặt"), "40046"},
    {QT_TRANSLATE_NOOP("OrderFunctionTable", "Tích điểm tay"), "90001"},
    {QT_TRANSLATE_NOOP("OrderFunctionTable", "Màn hình nền"), ""},
    {QT_TRANSLATE_NOOP("OrderFunctionTable", "Kiểm tra tiền"), ""},
    {QT_TRANSLATE_NOOP("OrderFunctionTable", "Khách hàng (web)"), ""},
    {QT_TRANSLATE_NOOP("OrderFunctionTable", "Quản lý đặt chỗ"), "40082"},
    // Function 38 chooses the payment kind and settles, so its caption and
    // right say that (the catalogue's "product handling" name never matched it).
    {QT_TRANSLATE_NOOP("OrderFunctionTable", "Hình thức thanh toán"), "40007"},
    {QT_TRANSLATE_NOOP("OrderFunctionTable", "Hủy điểm"), "40009"},
    {QT_TRANSLATE_NOOP("OrderFunctionTable", "In lại bếp gần nhất"), ""},
    {QT_TRANSLATE_NOOP("OrderFunctionTable", "Khiếu nại"), ""},
    {QT_TRANSLATE_NOOP("OrderFunctionTable", "Tạm hết hàng"), ""},
    {QT_TRANSLATE_NOOP("OrderFunctionTable", "Đặt hàng 2"), ""},
    {QT_TRANSLATE_NOOP("OrderFunctionTable", "Lịch sử điểm"), ""},
    {QT_TRANSLATE_NOOP("OrderFunctionTable", "Phiếu số chờ"), ""},
    {QT_TRANSLATE_NOOP("OrderFunctionTable", "Tra cứu séc"), ""},
    {QT_TRANSLATE_NOOP("OrderFunctionTable", "Đặt hàng NCC (web)"), ""},
    {QT_TRANSLATE_NOOP("OrderFunctionTable", "Tìm thành viên"), ""},
    {QT_TRANSLATE_NOOP("OrderFunctionTable", "Quản lý đối tượng"), ""},
    {QT_TRANSLATE_NOOP("OrderFunctionTable", "Đăng ký khách hàng"), ""},
    {QT_TRANSLATE_NOOP("OrderFunctionTable", "Doanh số khách hàng"), ""},
    {QT_TRANSLATE_NOOP("OrderFunctionTable", "Đặt hàng web"), "90021"},
    {QT_TRANSLATE_NOOP("OrderFunctionTable", "Tự động giảm giá"), ""},
    {QT_TRANSLATE_NOOP("OrderFunctionTable", "Quản lý kho"), "90022"},
    {QT_TRANSLATE_NOOP("OrderFunctionTable", "Chấm công"), "10001"},
    {QT_TRANSLATE_NOOP("OrderFunctionTable", "Nhập chốt ca"), "90023"},
    {QT_TRANSLATE_NOOP("OrderFunctionTable", "Phiếu công ty thẻ"), "90024"},
    {QT_TRANSLATE_NOOP("OrderFunctionTable", "Biên lai trả nợ"), "90025"},
    {QT_TRANSLATE_NOOP("OrderFunctionTable", "Giao hàng"), ""},
    {QT_TRANSLATE_NOOP("OrderFunctionTable", "Gọi máy rung"), ""},
    {QT_TRANSLATE_NOOP("OrderFunctionTable", "Đổi tên chỗ ngồi"), ""},
    {QT_TRANSLATE_NOOP("OrderFunctionTable", "Hóa đơn tiền mặt 2"), "90003"},
}};

// Maps an id to its row; 0, negative ids and anything past row 62 give nullptr, so callers get an
// empty string instead of reading beyond the array.
const FunctionEntry *entry(int id)
{
    if (id <= 0 || id >= static_cast<int>(Functions.size()))
        return nullptr;
    return &Functions[static_cast<size_t>(id)];
}

}

QString OrderFunctionTable::ordProgramNM(int id)
{
    const FunctionEntry *e = entry(id);
    // The context here must match the one given to QT_TRANSLATE_NOOP, or no translation is found
    // and the source text comes back.
    return e ? QCoreApplication::translate("OrderFunctionTable", e->caption) : QString();
}

QString OrderFunctionTable::neededRight(int id)
{
    // Function 19's row lists no privilege code; for it the right returned is Right::SalesChange.
    constexpr int Return = 19;
    // Every other id gets the table's code, which may be empty.
    return id == Return ? Right::SalesChange : ordPrgVil(id);
}

QString OrderFunctionTable::ordPrgVil(int id)
{
    const FunctionEntry *e = entry(id);
    // Empty when the id is out of range or its row lists no code.
    return e ? QString::fromUtf8(e->privilege) : QString();
}

QString OrderFunctionTable::e_ordProgramNM(int id)
{
    // Follows the same ids as the first 30 rows of the table; later ids have no English caption.
    static constexpr std::array<const char *, 31> English = {
        "",
        "Customers",        "Simple receipt",  "Coupon issue",     "Delivery",       "Points",
        "Sale waiting",     "Receipt",         "Guest count",      "Cancel all",     "All % DC",
        "All amount DC",    "All service",     "Cash receipt",     "Messages",       "Quick customer",
        "Kitchen reprint",  "Open drawer",     "Sale cancel",      "Return",         "Takeaway",
        "Item",             "Bill",            "% DC",             "Amount DC",      "Service",
        "Order sheet",      "VAT kind",        "All VAT kind",     "Unit price",     "Card return",
    };
    // Out-of-range ids, 0 included, give an empty string; these captions are not passed through
    // translation.
    if (id <= 0 || id >= static_cast<int>(English.size()))
        return {};
    return QString::fromLatin1(English[static_cast<size_t>(id)]);
}
