#include "order/OrderFunctionTable.h"

#include "core/Privileges.h"

#include <array>

namespace {

struct FunctionEntry
{
    const char *caption;
    const char *privilege;
};

// Index = function id; entry 0 is unused.
constexpr std::array<FunctionEntry, 63> Functions = {{
    {"", ""},
    {"Quản lý khách hàng", "40026"},
    {"Hóa đơn đơn giản", "40061"},
    {"Phát phiếu giảm giá", "40071"},
    {"Quản lý giao hàng", ""},
    {"Tích điểm", "90001"},
    {"Đơn chờ", ""},
    {"Biên lai", "90002"},
    {"Đổi số khách", ""},
    {"Hủy tất cả", ""},
    {"Giảm % tất cả", ""},
    {"Giảm tiền tất cả", ""},
    {"Miễn phí tất cả", ""},
    {"Hóa đơn tiền mặt", "90002"},
    {"Dịch vụ tin nhắn", "70001"},
    {"Đăng ký khách nhanh", ""},
    {"In lại phiếu bếp", ""},
    {"Mở ngăn kéo", ""},
    {"Hủy bán hàng", "40024"},
    {"Trả hàng", ""},
    {"Mang đi", ""},
    {"Món", ""},
    {"Phiếu tạm tính", ""},
    {"Giảm giá %", ""},
    {"Giảm giá tiền", ""},
    {"Miễn phí", "90016"},
    {"In phiếu gọi món", ""},
    {"Loại VAT", ""},
    {"VAT tất cả", ""},
    {"Đổi đơn giá", ""},
    {"Hoàn tiền thẻ", "10003"},
    {"Xem tồn kho", ""},
    {"Thu chi tiền mặt", "40046"},
    {"Tích điểm tay", "90001"},
    {"Màn hình nền", ""},
    {"Kiểm tra tiền", ""},
    {"Khách hàng (web)", ""},
    {"Quản lý đặt chỗ", "40082"},
    // Function 38 chooses the payment kind and settles, so its caption and
    // right say that (the catalogue's "product handling" name never matched it).
    {"Hình thức thanh toán", "40007"},
    {"Hủy điểm", "40009"},
    {"In lại bếp gần nhất", ""},
    {"Khiếu nại", ""},
    {"Tạm hết hàng", ""},
    {"Đặt hàng 2", ""},
    {"Lịch sử điểm", ""},
    {"Phiếu số chờ", ""},
    {"Tra cứu séc", ""},
    {"Đặt hàng NCC (web)", ""},
    {"Tìm thành viên", ""},
    {"Quản lý đối tượng", ""},
    {"Đăng ký khách hàng", ""},
    {"Doanh số khách hàng", ""},
    {"Đặt hàng web", "90021"},
    {"Tự động giảm giá", ""},
    {"Quản lý kho", "90022"},
    {"Chấm công", "10001"},
    {"Nhập chốt ca", "90023"},
    {"Phiếu công ty thẻ", "90024"},
    {"Biên lai trả nợ", "90025"},
    {"Giao hàng", ""},
    {"Gọi máy rung", ""},
    {"Đổi tên chỗ ngồi", ""},
    {"Hóa đơn tiền mặt 2", "90003"},
}};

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
    return e ? QString::fromUtf8(e->caption) : QString();
}

QString OrderFunctionTable::neededRight(int id)
{
    constexpr int Return = 19;
    return id == Return ? Right::SalesChange : ordPrgVil(id);
}

QString OrderFunctionTable::ordPrgVil(int id)
{
    const FunctionEntry *e = entry(id);
    return e ? QString::fromUtf8(e->privilege) : QString();
}

QString OrderFunctionTable::e_ordProgramNM(int id)
{
    static constexpr std::array<const char *, 31> English = {
        "",
        "Customers",        "Simple receipt",  "Coupon issue",     "Delivery",       "Points",
        "Sale waiting",     "Receipt",         "Guest count",      "Cancel all",     "All % DC",
        "All amount DC",    "All service",     "Cash receipt",     "Messages",       "Quick customer",
        "Kitchen reprint",  "Open drawer",     "Sale cancel",      "Return",         "Takeaway",
        "Item",             "Bill",            "% DC",             "Amount DC",      "Service",
        "Order sheet",      "VAT kind",        "All VAT kind",     "Unit price",     "Card return",
    };
    if (id <= 0 || id >= static_cast<int>(English.size()))
        return {};
    return QString::fromLatin1(English[static_cast<size_t>(id)]);
}
