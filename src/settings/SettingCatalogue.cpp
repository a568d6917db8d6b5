/*
 * Describes every key the settings screen can edit. A static table holds one row per key or per
 * numbered key family, and it is expanded on first use into a cached list of SettingInfo. The
 * screen asks that list for a page's keys, a key by name, a page caption or the choices of a list.
 * Each expanded key gets an effect (Restart, AtOnce or StoredOnly) from its row flags and from
 * whether loadedSettingText answers for it on a default-built Settings record. Choice lists come
 * from DeviceTables or from fixed tables here, and they are also built once and cached.
 */
#include "settings/SettingCatalogue.h"

#include <QCoreApplication>

#include "core/DeviceTables.h"
#include "core/Settings.h"
#include "core/SettingsLoader.h"

#include <QHash>

namespace {

using T = SettingType;
using L = SettingList;
using C = SettingCheck;

// Flags of a row.
constexpr unsigned Restart = 1;   // read only when the till starts
// Makes buildCatalogue set SettingInfo::forced and, unless Restart is also set, the AtOnce effect.
constexpr unsigned Forced = 2;    // start-up switches it on whatever the file says
// Sets SettingInfo::serversFile; DBType is the row that combines it with Restart.
constexpr unsigned Servers = 4;   // a key of Servers.ini
// The only way a key gets a non-zero utf8Bytes: buildCatalogue turns this flag into a limit of 99.
constexpr unsigned Utf8Cut = 8;   // cut to 99 UTF-8 bytes when written

// One row of the table. A key with "%1" stands for `count` keys numbered from
// 1; its caption takes the number too, and its default may list one value per
// key separated by '|'.
struct Row
{
    // With count above 1, the "%1" takes the numbers 1..count, so "KitPrt%1" with count 4 yields
    // KitPrt1 to KitPrt4. With count 1 the text is used as written, "%1" included.
    const char *key;
    // The page the key is shown on, using the same numbers as page() and pageCaption(); the table
    // uses 1 to 9.
    int page;
    SettingType type;
    // Stored as UTF-8 and always split at '|'; a text without '|' applies to every numbered key.
    // It is never passed through translate, even where it is marked in the SettingDefaults
    // context, so SettingInfo gets the text as written.
    const char *defaultValue;
    // QT_TRANSLATE_NOOP only marks the text for the SettingCatalogue context; buildCatalogue
    // translates it when the list is built.
    const char *caption;
    // The choice list a Choice key offers; None for the other types.
    SettingList list = L::None;
    // min and max are copied into SettingInfo as they are. The table sets them for numbers and
    // decimals, for colours (0 to 0xFFFFFF) and for text keys checked as numbers, and leaves 0 and
    // 0 elsewhere.
    int min = 0;
    int max = 0;
    // The table uses NumberOrEmpty, ClockTime and TerminalNumber here; all other rows keep None.
    SettingCheck check = C::None;
    // An OR of the flag constants above, e.g. Restart | Servers.
    unsigned flags = 0;
    // The number of keys the row expands into; 1 means a single key with no numbering.
    int count = 1;
};

// The built-in values are those of the settings record wherever start-up
// loads the key, so that opening the screen and saving changes nothing.
const Row rows[] = {
    // ---- Page 1: order screen ----------------------------------------------
    {"PreOrdNO", 1, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Hiện số đơn vừa xong")},
    {"OrdSumSave", 1, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Gộp các dòng cùng món khi lưu đơn")},
    {"DspCalcGubun", 1, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Cửa sổ thanh toán hiện tổng theo nhóm hàng")},
    {"MenuGaksu", 1, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Tự đặt số khách theo số món chính")},
    {"DspDelayTable", 1, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Đổi màu bàn chờ lâu")},
    {"DelayTableTime", 1, T::Number, "120", QT_TRANSLATE_NOOP("SettingCatalogue", "Bàn chờ lâu sau (phút)"), L::None, 0, 9999},
    {"DelayTableColor", 1, T::Number, "1", QT_TRANSLATE_NOOP("SettingCatalogue", "Số màu của bàn chờ lâu"), L::None, 0, 99},
    {"UsespMenuColor", 1, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Tô màu món đặc biệt")},
    {"spMenuColor", 1, T::Number, "2", QT_TRANSLATE_NOOP("SettingCatalogue", "Số màu của món đặc biệt"), L::None, 0, 99},
    {"UseCraimColor", 1, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Tô màu món bị phàn nàn")},
    {"CraimColor", 1, T::Number, "2", QT_TRANSLATE_NOOP("SettingCatalogue", "Số màu của món bị phàn nàn"), L::None, 0, 99},
    {"CraimPopup", 1, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Báo ngay khi có món bị phàn nàn")},
    {"noGaksuOKbtn", 1, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Nhập số khách không cần bấm OK")},
    {"DirectStockReg", 1, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Đăng ký hàng mới ngay khi quét mã lạ")},
    {"NotOrder", 1, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Không dùng gọi món")},
    {"PrevDrawer", 1, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Mở ngăn kéo tiền trước khi hỏi thanh toán")},
    {"useFirstMenu", 1, T::Bool, "1", QT_TRANSLATE_NOOP("SettingCatalogue", "Mở nhóm thực đơn đầu tiên khi bắt đầu")},
    {"initOrdNo", 1, T::Number, "1", QT_TRANSLATE_NOOP("SettingCatalogue", "Số đơn đầu tiên trong ngày"), L::None, 0, 9999},
    {"useASurl", 1, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Dùng trang hỗ trợ kỹ thuật")},
    {"ASurlStr", 1, T::Text, "", QT_TRANSLATE_NOOP("SettingCatalogue", "Địa chỉ trang hỗ trợ kỹ thuật")},
    {"useStockSale", 1, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Giảm giá theo hàng tồn")},
    {"NotBarcodeChk", 1, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Không kiểm tra số kiểm của mã vạch")},
    {"useDivGG", 1, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Tách phiếu theo khách")},
    {"useSpecItem", 1, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Dùng món đặc biệt")},
    {"useGGPrnSum", 1, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "In tổng tiền trên phiếu khách")},
    {"OnlyKitOrdNoPrn", 1, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Phiếu bếp chỉ in số đơn")},
    {"QuesAppr", 1, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Hỏi lại trước khi thanh toán")},
    {"StaticTblUser", 1, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Giữ nhân viên phục vụ theo bàn")},
    {"DspTblCheckin", 1, T::Bool, "1", QT_TRANSLATE_NOOP("SettingCatalogue", "Hiện giờ khách vào bàn")},
    {"DspTblinwon", 1, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Hiện số khách trên bàn")},
    {"DspTblorder", 1, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Hiện món đã gọi trên bàn")},
    {"RecTblinwon", 1, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "In số khách trên hóa đơn")},
    {"MenuColor", 1, T::Choice, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Màu nút thực đơn"), L::MenuColor, 0, 0, C::None, Restart},
    {"AutoOpenDrawer", 1, T::Bool, "1", QT_TRANSLATE_NOOP("SettingCatalogue", "Tự mở ngăn kéo tiền khi thanh toán")},
    {"DspOrdTotal", 1, T::Bool, "1", QT_TRANSLATE_NOOP("SettingCatalogue", "Hiện tổng tiền của đơn")},
    {"CashOnlyDrawer", 1, T::Bool, "1", QT_TRANSLATE_NOOP("SettingCatalogue", "Chỉ mở ngăn kéo khi trả tiền mặt")},
    {"DspTableAmt", 1, T::Bool, "1", QT_TRANSLATE_NOOP("SettingCatalogue", "Hiện số tiền trên bàn")},
    {"AutoSaleRate", 1, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Tự áp dụng giảm giá")},
    {"ButnSaleRate", 1, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Nút giảm giá theo phần trăm")},
    {"MaxDelayTime", 1, T::Number, "120", QT_TRANSLATE_NOOP("SettingCatalogue", "Thời gian chờ tối đa (phút)"), L::None, 0, 9999},
    {"useOrdnoRotate", 1, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Quay vòng số đơn")},
    {"ordNoRotateMax", 1, T::Number, "99", QT_TRANSLATE_NOOP("SettingCatalogue", "Số đơn lớn nhất khi quay vòng"), L::None, 1, 9999},

    // ---- Page 2: communication ---------------------------------------------
    {"useOnlyWebIP", 2, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Chỉ kết nối qua địa chỉ web")},
    {"useBackup", 2, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Sao lưu dữ liệu")},
    {"BackupDir", 2, T::Text, "", QT_TRANSLATE_NOOP("SettingCatalogue", "Thư mục sao lưu (trống: backup trong thư mục máy)")},
    {"BackupKeep", 2, T::Number, "14", QT_TRANSLATE_NOOP("SettingCatalogue", "Số bản sao lưu giữ lại"), L::None, 1, 999},
    {"LogKeepDays", 2, T::Number, "90", QT_TRANSLATE_NOOP("SettingCatalogue", "Giữ nhật ký (ngày)"), L::None, 1, 3650, C::None, Restart},
    {"RazUraIP", 2, T::Text, "", QT_TRANSLATE_NOOP("SettingCatalogue", "Địa chỉ dịch vụ gọi món qua web")},
    {"NotLoginSend", 2, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Không gửi doanh thu khi đăng nhập")},
    {"useCloseSend", 2, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Gửi doanh thu khi chốt ngày")},
    {"ConfCloseInOut", 2, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Xác nhận thu chi khi chốt ngày")},
    {"AutoDownSend", 2, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Tự tải dữ liệu hàng hóa")},
    {"TableTime", 2, T::Number, "600", QT_TRANSLATE_NOOP("SettingCatalogue", "Chu kỳ làm mới bàn (giây)"), L::None, 0, 99999},
    {"AutoRealHour", 2, T::Number, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Giờ gửi doanh thu tự động"), L::None, 0, 23},
    {"AutoRealMin", 2, T::Number, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Phút gửi doanh thu tự động"), L::None, 0, 59},

    // ---- Page 3: ticket and receipt texts ----------------------------------
    {"ordTitle1", 3, T::Text, "", QT_TRANSLATE_NOOP("SettingCatalogue", "Tiêu đề phiếu gọi món")},
    {"ordTitle2", 3, T::Text, "", QT_TRANSLATE_NOOP("SettingCatalogue", "Tiêu đề phiếu gọi thêm")},
    {"ordTitle3", 3, T::Text, "", QT_TRANSLATE_NOOP("SettingCatalogue", "Tiêu đề phiếu hủy món")},
    {"ordTitle4", 3, T::Text, "", QT_TRANSLATE_NOOP("SettingCatalogue", "Tiêu đề phiếu in lại")},
    {"useSimpleRec", 3, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Dùng hóa đơn đơn giản")},
    {"useSimpletxt", 3, T::Text, "", QT_TRANSLATE_NOOP("SettingCatalogue", "Tên hàng trên hóa đơn đơn giản")},
    {"PrnTitle1", 3, T::Text, "", QT_TRANSLATE_NOOP("SettingCatalogue", "Tiêu đề hóa đơn")},
    {"PrnTitle2", 3, T::Text, "", QT_TRANSLATE_NOOP("SettingCatalogue", "Tiêu đề phiếu khách")},
    {"PrnTitle3", 3, T::Text, "", QT_TRANSLATE_NOOP("SettingCatalogue", "Tiêu đề phiếu bếp")},
    {"SetMenuRec", 3, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "In các món của combo trên hóa đơn")},
    {"SetMenuDsp", 3, T::Bool, "1", QT_TRANSLATE_NOOP("SettingCatalogue", "Hiện các món của combo")},
    {"kitPrtCnt", 3, T::Number, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Số bản phiếu bếp"), L::None, 0, 9},
    {"UseggPrn", 3, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "In phiếu khách")},
    {"GroupggPrn", 3, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "In phiếu khách theo nhóm")},
    {"UseKitPrn", 3, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "In phiếu bếp")},
    {"RecTopCnt", 3, T::Number, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Dòng trống đầu hóa đơn"), L::None, 0, 99},
    {"RecBotCnt", 3, T::Number, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Dòng trống cuối hóa đơn"), L::None, 0, 99},
    {"kitTopCnt", 3, T::Number, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Dòng trống đầu phiếu bếp"), L::None, 0, 99},
    {"kitBotCnt", 3, T::Number, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Dòng trống cuối phiếu bếp"), L::None, 0, 99},
    {"hggTopCnt", 3, T::Number, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Dòng trống đầu phiếu khách"), L::None, 0, 99},
    {"hggBotCnt", 3, T::Number, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Dòng trống cuối phiếu khách"), L::None, 0, 99},
    {"RecColCnt", 3, T::Number, "42", QT_TRANSLATE_NOOP("SettingCatalogue", "Số ký tự mỗi dòng hóa đơn"), L::None, 1, 255},
    {"ZeroMenuRec", 3, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "In món giá 0 trên hóa đơn")},
    {"KitPrtOpt", 3, T::Choice, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Cách in phiếu bếp"), L::KitPrtOpt},

    // ---- Page 4: devices ---------------------------------------------------
    {"useWaveAudio", 4, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Phát âm thanh báo")},
    {"useDriverPrint", 4, T::Bool, "1", QT_TRANSLATE_NOOP("SettingCatalogue", "In qua máy in của hệ thống"), L::None, 0, 0, C::None, Forced},
    {"NoCut", 4, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Không cắt giấy")},
    {"FeedCut", 4, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Đẩy giấy trước khi cắt")},
    {"Port%1350", 4, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "COM%1 chạy tốc độ SRP-350"), L::None, 0, 0, C::None, 0, 4},
    {"UseLogoPrn1", 4, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "In logo cỡ lớn")},
    {"UseLogoPrn2", 4, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "In logo trên hóa đơn")},
    {"AlramTime", 4, T::Number, "5", QT_TRANSLATE_NOOP("SettingCatalogue", "Thời gian báo cuộc gọi đến (giây)"), L::None, 0, 3600},
    {"RecLPT", 4, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Máy in hóa đơn ở cổng song song"), L::None, 0, 0, C::None, Restart},
    {"Port%1", 4, T::Choice, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Thiết bị ở cổng COM%1"), L::DevName, 0, 0, C::None, Restart, 4},
    {"KitLPT", 4, T::Choice, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Cổng song song in tới"), L::KitDev},
    {"KitPrt%1", 4, T::Choice, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Máy in bếp ở COM%1"), L::KitDev, 0, 0, C::None, 0, 4},
    {"RecPrnType", 4, T::Choice, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Loại máy in hóa đơn"), L::RecPrnType, 0, 0, C::None, Restart},
    {"KitPrnType", 4, T::Choice, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Loại máy in bếp"), L::KitType},
    {"DspType", 4, T::Choice, "-1", QT_TRANSLATE_NOOP("SettingCatalogue", "Loại màn hình khách (cột)"), L::DspType, 0, 0, C::None, Restart},
    {"ICReader", 4, T::Choice, "-1", QT_TRANSLATE_NOOP("SettingCatalogue", "Loại đầu đọc thẻ"), L::ICReader},
    {"ExtKitPrnType%1", 4, T::Choice, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Loại máy in phụ %1"), L::KitType, 0, 0, C::None, 0, 3},
    {"ExtKitPrt%1", 4, T::Choice, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Máy in phụ %1"), L::sKitDev, 0, 0, C::None, 0, 3},
    {"Extport%1", 4, T::Choice, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Cổng của máy in phụ %1"), L::ExtPort, 0, 0, C::None, 0, 3},
    {"KitLPTSel", 4, T::Choice, "6", QT_TRANSLATE_NOOP("SettingCatalogue", "Món của cổng song song in ở"), L::KitDev},
    {"KitCom%1Sel", 4, T::Choice, "6", QT_TRANSLATE_NOOP("SettingCatalogue", "Món của COM%1 in ở"), L::KitDev, 0, 0, C::None, 0, 4},
    {"KitexCom%1Sel", 4, T::Choice, "6", QT_TRANSLATE_NOOP("SettingCatalogue", "Món của cổng phụ %1 in ở"), L::KitDev, 0, 0, C::None, 0, 3},
    {"kitLPTAll", 4, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Cổng song song in mọi món")},
    {"kitCom%1All", 4, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "COM%1 in mọi món"), L::None, 0, 0, C::None, 0, 4},
    {"kitexCom%1All", 4, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Cổng phụ %1 in mọi món"), L::None, 0, 0, C::None, 0, 3},
    {"kitLPTselopt", 4, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Chọn máy in bếp theo món")},
    {"CasBarcode", 4, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Dùng mã vạch của cân")},
    {"BarLen1", 4, T::Number, "5", QT_TRANSLATE_NOOP("SettingCatalogue", "Mã vạch cân: độ dài mã hàng"), L::None, 0, 20},
    {"BarLen2", 4, T::Number, "6", QT_TRANSLATE_NOOP("SettingCatalogue", "Mã vạch cân: độ dài giá / trọng lượng"), L::None, 0, 20},
    {"BarLen3", 4, T::Number, "5", QT_TRANSLATE_NOOP("SettingCatalogue", "Mã vạch cân: độ dài phần thứ ba"), L::None, 0, 20},
    {"BarLen31", 4, T::Number, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Mã vạch cân: số chữ số lẻ"), L::None, 0, 9},
    {"casFirstCode", 4, T::Number, "2", QT_TRANSLATE_NOOP("SettingCatalogue", "Mã vạch cân: chữ số đầu"), L::None, 0, 9},
    {"useHangulDsp", 4, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Màn hình khách hiện chữ Hàn")},
    {"iniDispStr", 4, T::Text, "WELCOME", QT_TRANSLATE_NOOP("SettingCatalogue", "Dòng chào 1 trên màn hình khách")},
    {"iniDispStr2", 4, T::Text, "POS SYSTEM", QT_TRANSLATE_NOOP("SettingCatalogue", "Dòng chào 2 trên màn hình khách")},
    {"DspLen", 4, T::Number, "9", QT_TRANSLATE_NOOP("SettingCatalogue", "Số chữ số của màn hình khách"), L::None, 1, 40},
    {"useOrdBarCode", 4, T::Bool, "1", QT_TRANSLATE_NOOP("SettingCatalogue", "Quét mã vạch khi gọi món")},
    {"Msr3Track", 4, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Đọc rãnh 3 của thẻ từ")},

    // ---- Page 5: tables and business day -----------------------------------
    {"TableMode", 5, T::Number, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Kiểu màn hình bàn"), L::None, 0, 9},
    {"useScaleType", 5, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Dùng cân")},
    {"TableTitleColor", 5, T::Choice, "1", QT_TRANSLATE_NOOP("SettingCatalogue", "Màu chữ tên bàn"), L::TableTitleColor, 0, 0, C::None, Restart},
    {"InputReadyAmt", 5, T::Choice, "3", QT_TRANSLATE_NOOP("SettingCatalogue", "Tiền đầu ca khi đăng nhập"), L::InputReadyAmt},
    {"StaticReadyAmt", 5, T::Text, "", QT_TRANSLATE_NOOP("SettingCatalogue", "Tiền đầu ca cố định (đồng)"), L::None, 0, 999999999, C::NumberOrEmpty},
    {"UseSale24", 5, T::Bool, "1", QT_TRANSLATE_NOOP("SettingCatalogue", "Ngày bán theo đồng hồ (bán 24 giờ)"), L::None, 0, 0, C::None, Restart},
    {"UseSaleSel", 5, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Tự chọn ngày bán"), L::None, 0, 0, C::None, Restart},
    {"TimeOrigin", 5, T::Text, "00:00", QT_TRANSLATE_NOOP("SettingCatalogue", "Giờ bắt đầu ngày bán (GG:PP)"), L::None, 0, 0, C::ClockTime, Restart},
    {"useAdvance", 5, T::Bool, "1", QT_TRANSLATE_NOOP("SettingCatalogue", "Chế độ quầy (số đơn thay cho bàn)"), L::None, 0, 0, C::None, Forced},

    // ---- Page 6: amounts and payment ---------------------------------------
    {"chkNoVatNoSvc", 6, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Không tính phí phục vụ cho hàng không thuế")},
    {"useStockCut", 6, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Trừ kho khi bán")},
    {"SaleCanJukyo", 6, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Ghi lý do khi hủy hóa đơn")},
    {"useInSvc", 6, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Phí phục vụ đã gồm trong giá")},
    {"useOpenDanga", 6, T::Bool, "1", QT_TRANSLATE_NOOP("SettingCatalogue", "Dùng giá mở (nhập giá khi bán)"), L::None, 0, 0, C::None, Restart},
    {"AppOpenDanga", 6, T::Number, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Giá trên thực đơn nghĩa là \"hỏi giá\""), L::None, 0, 999999999},
    {"OrdCanJukyo", 6, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Hỏi lý do khi hủy món")},
    {"useZeroOrder", 6, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Cho gọi món giá 0")},
    {"DspSetMenu", 6, T::Text, "(S)", QT_TRANSLATE_NOOP("SettingCatalogue", "Dấu của món combo")},
    {"DspSvcMenu", 6, T::Text, "SVC", QT_TRANSLATE_NOOP("SettingCatalogue", "Dấu của món tặng")},
    {"useRound", 6, T::Choice, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Cách làm tròn tổng tiền"), L::useRound},
    {"AppRound", 6, T::Choice, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Làm tròn tới"), L::AppRound},
    {"vatGB", 6, T::Choice, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Thuế GTGT"), L::vatGB},
    {"CalcSvcPay", 6, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Tính phí phục vụ")},
    {"useAllVAT", 6, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Tính thuế cho mọi mặt hàng")},
    {"RateSvcPay", 6, T::Decimal, "10", QT_TRANSLATE_NOOP("SettingCatalogue", "Phí phục vụ (%)"), L::None, 0, 100},
    {"useCredit", 6, T::Bool, "1", QT_TRANSLATE_NOOP("SettingCatalogue", "Cho bán nợ")},
    {"useGiftGB", 6, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Dùng phiếu quà tặng")},
    {"useGiftAuth", 6, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Xác thực phiếu quà tặng")},
    {"useYourGift", 6, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Nhận phiếu quà tặng của nơi khác")},
    {"noGiftRepay", 6, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Không thối tiền thừa của phiếu quà tặng")},
    {"noGiftRepay2", 6, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Chỉ thối tiền thừa trên mức dưới đây")},
    {"GiftRepay", 6, T::Number, "80", QT_TRANSLATE_NOOP("SettingCatalogue", "Mức được thối tiền thừa (%)"), L::None, 0, 100},
    {"useFirstord", 6, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Phải gọi món trước khi thanh toán")},
    {"useNewOrder", 6, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Nút đơn mới")},
    {"useAddOrder", 6, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Nút gọi thêm")},
    {"useCanOrder", 6, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Nút hủy đơn")},
    {"NoAllSale", 6, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Không cho giảm giá cả đơn")},
    {"useProdSale", 6, T::Bool, "1", QT_TRANSLATE_NOOP("SettingCatalogue", "Cho giảm giá từng món")},
    {"useSubSale", 6, T::Bool, "1", QT_TRANSLATE_NOOP("SettingCatalogue", "Cho giảm giá trên tạm tính")},
    {"useLose", 6, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Ghi hàng hỏng")},
    {"useReception", 6, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Dùng quầy lễ tân")},
    {"CalcGift", 6, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Thanh toán bằng phiếu quà tặng")},
    {"CalcDiv", 6, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Thanh toán chia phần")},
    {"CalcPoint", 6, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Thanh toán bằng điểm")},
    {"CalcDirCard", 6, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Nhập thẻ bằng tay")},
    {"CalcAdvCard", 6, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Thẻ trả trước")},

    // ---- Page 7: store and receipt footer ----------------------------------
    {"ReceiptPrn", 7, T::Choice, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "In hóa đơn sau khi thanh toán"), L::ReceiptPrn},
    {"r_Bigo%1", 7, T::Text, "", QT_TRANSLATE_NOOP("SettingCatalogue", "Dòng cuối hóa đơn %1"), L::None, 0, 0, C::None, 0, 10},
    {"GMZNM", 7, T::Text, "", QT_TRANSLATE_NOOP("SettingCatalogue", "Tên cửa hàng"), L::None, 0, 0, C::None, Utf8Cut},
    {"GBoss", 7, T::Text, "", QT_TRANSLATE_NOOP("SettingCatalogue", "Chủ cửa hàng"), L::None, 0, 0, C::None, Utf8Cut},
    {"GRegNo", 7, T::Text, "", QT_TRANSLATE_NOOP("SettingCatalogue", "Mã số thuế")},
    {"GTelNO", 7, T::Text, "", QT_TRANSLATE_NOOP("SettingCatalogue", "Điện thoại")},
    {"GAddr", 7, T::Text, "", QT_TRANSLATE_NOOP("SettingCatalogue", "Địa chỉ"), L::None, 0, 0, C::None, Utf8Cut},
    {"gmzno", 7, T::Text, "", QT_TRANSLATE_NOOP("SettingCatalogue", "Mã cửa hàng")},
    {"compcode", 7, T::Text, "0001", QT_TRANSLATE_NOOP("SettingCatalogue", "Mã công ty")},
    {"PosNO", 7, T::Text, "1", QT_TRANSLATE_NOOP("SettingCatalogue", "Số máy bán hàng (1 đến 9999)"), L::None, 1, 9999, C::TerminalNumber, Restart},
    {"HostIP", 7, T::Text, "", QT_TRANSLATE_NOOP("SettingCatalogue", "Máy chủ cơ sở dữ liệu (để trống: ngay trên máy này)"), L::None, 0, 0, C::None,
     Restart},
    {"DBType", 7, T::Choice, "INTERBASE", QT_TRANSLATE_NOOP("SettingCatalogue", "Loại cơ sở dữ liệu"), L::DBType, 0, 0, C::None, Restart | Servers},

    // ---- Page 8: printing options -------------------------------------------
    {"optRecType", 8, T::Number, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Kiểu dòng hóa đơn"), L::None, 0, 9},
    {"RepDivConvWord", 8, T::Text, QT_TRANSLATE_NOOP("SettingDefaults", "외상"), QT_TRANSLATE_NOOP("SettingCatalogue", "Chữ thay cho \"bán nợ\" trên báo cáo")},
    {"RepGiftConvWord", 8, T::Text, QT_TRANSLATE_NOOP("SettingDefaults", "상품권"), QT_TRANSLATE_NOOP("SettingCatalogue", "Chữ thay cho \"phiếu quà tặng\" trên báo cáo")},
    {"RecMenuPrn", 8, T::Bool, "1", QT_TRANSLATE_NOOP("SettingCatalogue", "In tên món trên hóa đơn")},
    {"usePrevKit", 8, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "In cả món đã gọi trên phiếu bếp")},
    {"DelvAddrZoom", 8, T::Bool, "1", QT_TRANSLATE_NOOP("SettingCatalogue", "In to địa chỉ giao hàng")},
    {"DelvTelZoom", 8, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "In to số điện thoại giao hàng")},
    {"DivRecpPrn", 8, T::Bool, "1", QT_TRANSLATE_NOOP("SettingCatalogue", "In hóa đơn khi chia phần")},
    {"ggRecBigo", 8, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "In ghi chú trên phiếu khách")},
    {"ordUpKitPrn", 8, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "In phiếu bếp khi sửa đơn")},
    {"WaitSheetGaksu", 8, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "In số khách trên phiếu chờ")},
    {"WaitSheetCnt", 8, T::Number, "1", QT_TRANSLATE_NOOP("SettingCatalogue", "Số bản phiếu chờ"), L::None, 0, 99},
    {"ggKitPrn", 8, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "In phiếu khách ở máy in bếp")},
    {"ggKitPrnNo", 8, T::Number, "1", QT_TRANSLATE_NOOP("SettingCatalogue", "Máy in bếp in phiếu khách"), L::None, 0, 16},
    {"ggprnnogmz", 8, T::Bool, "1", QT_TRANSLATE_NOOP("SettingCatalogue", "Phiếu khách không in tên cửa hàng")},
    {"ggprnnomem", 8, T::Bool, "1", QT_TRANSLATE_NOOP("SettingCatalogue", "Phiếu khách không in thông tin thành viên")},
    {"DelvPrnrec", 8, T::Bool, "1", QT_TRANSLATE_NOOP("SettingCatalogue", "In hóa đơn giao hàng")},
    {"Delvggprn1", 8, T::Bool, "1", QT_TRANSLATE_NOOP("SettingCatalogue", "In phiếu khách giao hàng (bản 1)")},
    {"Delvggprn2", 8, T::Bool, "1", QT_TRANSLATE_NOOP("SettingCatalogue", "In phiếu khách giao hàng (bản 2)")},
    {"RecDangaPrn", 8, T::Bool, "1", QT_TRANSLATE_NOOP("SettingCatalogue", "In đơn giá trên hóa đơn")},
    {"KitFontSize", 8, T::Number, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Cỡ chữ phiếu bếp"), L::None, 0, 9},
    {"RecMenu2Line", 8, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Tên món hai dòng trên hóa đơn")},
    {"KitTitleSt", 8, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Tiêu đề phiếu bếp chữ to")},
    {"KitMenuSt", 8, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Tên món phiếu bếp chữ to")},
    {"KitBigoPrn", 8, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "In ghi chú cuối phiếu bếp")},
    {"kit_Bigo%1", 8, T::Text, "", QT_TRANSLATE_NOOP("SettingCatalogue", "Ghi chú phiếu bếp %1"), L::None, 0, 0, C::None, 0, 4},
    {"RecPrn%1", 8, T::Bool, "1", QT_TRANSLATE_NOOP("SettingCatalogue", "Hóa đơn: in phần %1"), L::None, 0, 0, C::None, 0, 7},
    {"OrdPrn%1", 8, T::Bool, "1|1|0|1|0|1", QT_TRANSLATE_NOOP("SettingCatalogue", "Phiếu bếp: in phần %1"), L::None, 0, 0, C::None, 0, 6},
    {"ordPrn9", 8, T::Bool, "1", QT_TRANSLATE_NOOP("SettingCatalogue", "Phiếu bếp: in phần 9")},
    {"OrdFnt%1", 8, T::Bool, "1|1|0|0|0|1|1|0", QT_TRANSLATE_NOOP("SettingCatalogue", "Phiếu bếp: chữ to phần %1"), L::None, 0, 0, C::None, 0, 8},
    {"RecpCnt", 8, T::Number, "1", QT_TRANSLATE_NOOP("SettingCatalogue", "Số bản hóa đơn"), L::None, 0, 99},
    {"CasinoPrn", 8, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "In phiếu thưởng")},
    {"CasinoEnv", 8, T::Decimal, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Tỉ lệ phiếu thưởng (%)"), L::None, 0, 100},
    {"Casino_Bigo%1", 8, T::Text, "", QT_TRANSLATE_NOOP("SettingCatalogue", "Ghi chú phiếu thưởng %1"), L::None, 0, 0, C::None, 0, 10},
    {"kitAmountPrn", 8, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "In số tiền trên phiếu bếp")},
    {"RadioGGprn", 8, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Hỏi trước khi in phiếu khách")},

    // ---- Page 9: other options ---------------------------------------------
    {"useKTCALL", 9, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Dùng tổng đài báo số gọi đến")},
    {"DeskTop", 9, T::Bool, "1", QT_TRANSLATE_NOOP("SettingCatalogue", "Máy để bàn")},
    {"Shopping", 9, T::Bool, "1", QT_TRANSLATE_NOOP("SettingCatalogue", "Chế độ bán lẻ")},
    {"TableLock", 9, T::Text, "", QT_TRANSLATE_NOOP("SettingCatalogue", "Bàn bị khóa")},
    {"useDelButton", 9, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Hiện nút xóa")},
    {"AutoGetMaxNO", 9, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Tự lấy số đơn lớn nhất")},
    {"useOrdCashRecp", 9, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Hỏi hóa đơn tiền mặt khi gọi món")},
    {"useCashReqCard", 9, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Hỏi thẻ khi trả tiền mặt")},
    {"OrderListCalcDel", 9, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Xóa danh sách đơn sau khi thanh toán")},
    {"OrderListFontSize", 9, T::Number, "10", QT_TRANSLATE_NOOP("SettingCatalogue", "Cỡ chữ danh sách đơn"), L::None, 6, 72},
    {"useOrderListOpt", 9, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Tùy chọn danh sách đơn")},
    {"CancelGgPrn", 9, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "In phiếu khách khi hủy")},
    {"MenuLock", 9, T::Text, "", QT_TRANSLATE_NOOP("SettingCatalogue", "Nhóm thực đơn bị khóa (ví dụ ,1,3,)"), L::None, 0, 0, C::None, Restart},
    {"useDivCust", 9, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Chia khách")},
    {"VadaZev", 9, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Giao hàng qua dịch vụ ngoài")},
    {"useRecallShow", 9, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Hiện đơn gọi lại")},
    {"NewDelv", 9, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Màn hình giao hàng mới")},
    {"optCallToName", 9, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Gọi khách bằng tên")},
    {"useStockPoint", 9, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Tích điểm cho khách")},
    {"useOrderPoint", 9, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Tích điểm theo đơn")},
    {"useQtyPoint", 9, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Tích điểm theo số món")},
    {"useNewGGPoint", 9, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Tặng điểm cho khách mới")},
    {"intOrderPoint", 9, T::Number, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Điểm mỗi đơn"), L::None, 0, 999999},
    {"intQtyPoint", 9, T::Number, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Điểm mỗi món"), L::None, 0, 999999},
    {"intNewGGPoint", 9, T::Number, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Điểm cho khách mới"), L::None, 0, 999999},
    {"NewGGName", 9, T::Text, QT_TRANSLATE_NOOP("SettingDefaults", "신규회원"), QT_TRANSLATE_NOOP("SettingCatalogue", "Tên gọi khách mới")},
    {"SelectColor", 9, T::Colour, "8454143", QT_TRANSLATE_NOOP("SettingCatalogue", "Màu nút đang chọn"), L::None, 0, 0xFFFFFF, C::None, Restart},
    {"NoSelectColor", 9, T::Colour, "12632256", QT_TRANSLATE_NOOP("SettingCatalogue", "Màu nút không chọn"), L::None, 0, 0xFFFFFF, C::None, Restart},
    {"cspMenuColor", 9, T::Colour, "16703712", QT_TRANSLATE_NOOP("SettingCatalogue", "Màu món đặc biệt"), L::None, 0, 0xFFFFFF, C::None, Restart},
    {"cCraimColor", 9, T::Colour, "16703712", QT_TRANSLATE_NOOP("SettingCatalogue", "Màu món bị phàn nàn"), L::None, 0, 0xFFFFFF, C::None, Restart},
    {"DelayColorText%1", 9, T::Text, "0|30|60|120|180|||||", QT_TRANSLATE_NOOP("SettingCatalogue", "Bàn chờ mốc %1 (phút)"), L::None, 0, 9999,
     C::NumberOrEmpty, 0, 10},
    {"DelayColor%1", 9, T::Colour, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Màu bàn chờ mốc %1"), L::None, 0, 0xFFFFFF, C::None, 0, 10},
    {"useNoRegButton", 9, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Ẩn nút đăng ký")},
    {"useDelever", 9, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Dùng giao hàng")},
    {"useResv", 9, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Dùng đặt bàn trước")},
    {"OrdDelLogin", 9, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Phải đăng nhập khi xóa món")},
    {"ordcancelprn", 9, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "In phiếu hủy món")},
    {"ordCalcDisable", 9, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Khóa thanh toán ở màn hình gọi món")},
    {"ordCancelDsp", 9, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Hiện món đã hủy")},
    {"kitTableMove", 9, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "In phiếu bếp khi chuyển bàn")},
    {"RecTableMove", 9, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "In hóa đơn khi chuyển bàn")},
    {"KitOrdNoPrn", 9, T::Bool, "1", QT_TRANSLATE_NOOP("SettingCatalogue", "In số đơn trên phiếu bếp")},
    {"RecOrdNoPrn", 9, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "In số đơn trên hóa đơn")},
    {"useKITmonitor", 9, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Dùng màn hình bếp")},
    {"onePrivilcc2", 9, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Một quyền cho mọi lần hủy")},
    {"optCloseSale", 9, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Chốt ngày riêng từng máy")},
    {"optUserInOut", 9, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Nhân viên chỉ thấy thu chi của mình")},
    {"CountCashByNote", 9, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Đếm tiền theo mệnh giá khi kết thúc ngày")},
    {"DelOpenDrawer", 9, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Mở ngăn kéo khi xóa đơn")},
    {"useWaitMode", 9, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Chế độ số chờ")},
    {"useHairMode", 9, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Chế độ tiệm tóc")},
    {"useRealItem", 9, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Cập nhật hàng hóa ngay")},
    {"useStaffRead", 9, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Quét thẻ nhân viên")},
    {"useCardSaleDel", 9, T::Bool, "1", QT_TRANSLATE_NOOP("SettingCatalogue", "Cho hủy hóa đơn trả bằng thẻ")},
    {"useAutoCommit", 9, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Tự xác nhận giao dịch")},
    {"useCardCancel", 9, T::Bool, "0", QT_TRANSLATE_NOOP("SettingCatalogue", "Cho hủy giao dịch thẻ")},
    {"StaffPrefix", 9, T::Text, "", QT_TRANSLATE_NOOP("SettingCatalogue", "Tiền tố thẻ nhân viên")},
    {"MenuFontSize", 9, T::Number, "10", QT_TRANSLATE_NOOP("SettingCatalogue", "Cỡ chữ nút thực đơn"), L::None, 1, 200, C::None, Restart},
    {"TableSizeGB", 9, T::Number, "2", QT_TRANSLATE_NOOP("SettingCatalogue", "Cỡ nút bàn"), L::None, 0, 9},
};

// "Port%1" with n = 2 and count 4 gives "Port2". With count 1 the pattern comes back untouched.
QString expanded(const char *pattern, int n, int count)
{
    const QString text = QString::fromUtf8(pattern);
    return count > 1 ? text.arg(n) : text;
}

// Walks the table in order and makes count SettingInfo entries per row, so numbered keys sit next
// to each other and page() later returns them in table order.
QList<SettingInfo> buildCatalogue()
{
    // A default-constructed record. Whether loadedSettingText answers for a key on it decides
    // between AtOnce and StoredOnly below.
    const Settings builtIn;
    QList<SettingInfo> all;
    for (const Row &row : rows) {
        // "1|1|0|1|0|1" gives one value per key. A default with no '|' gives a one-element list
        // that every number then uses.
        const QStringList defaults = QString::fromUtf8(row.defaultValue).split(QLatin1Char('|'));
        for (int n = 1; n <= row.count; ++n) {
            SettingInfo info;
            info.key = expanded(row.key, n, row.count);
            info.page = row.page;
            info.type = row.type;
            // For "DelayColorText%1", the ten parts of "0|30|60|120|180|||||" give DelayColorText4
            // "120" and DelayColorText6 to 10 an empty text. value() also gives an empty text for
            // a number past the last part.
            info.defaultValue = defaults.size() > 1 ? defaults.value(n - 1) : defaults.first();
            // Shown in the till's language; the catalogue is built once the
            // translation is in place.
            const QString caption = QCoreApplication::translate("SettingCatalogue", row.caption);
            // The caption's "%1" takes the same number as the key, e.g. the third key of a COM
            // family gets "COM3" in its caption.
            info.caption = row.count > 1 ? caption.arg(n) : caption;
            info.list = row.list;
            info.check = row.check;
            info.min = row.min;
            info.max = row.max;
            // 99 for rows with Utf8Cut and 0 for every other row.
            info.utf8Bytes = (row.flags & Utf8Cut) ? 99 : 0;
            info.forced = row.flags & Forced;
            info.serversFile = row.flags & Servers;
            // Restart outranks everything else. Otherwise a forced key, or one that
            // loadedSettingText answers for on the default record, takes effect at once, and all
            // remaining keys are StoredOnly.
            if (row.flags & Restart)
                info.effect = SettingEffect::Restart;
            else if (info.forced || loadedSettingText(builtIn, info.key))
                info.effect = SettingEffect::AtOnce;
            else
                info.effect = SettingEffect::StoredOnly;
            all << info;
        }
    }
    return all;
}

// An optional "none" entry comes first, added only when its text is non-empty and stored as
// noneValue. Then comes one entry per value from firstValue to lastValue inclusive, captioned from
// the table. Each stored value is the decimal text of the number.
QList<SettingChoice> fromTable(const DeviceTables::List &list, const QString &none = {}, int noneValue = 0)
{
    QList<SettingChoice> choices;
    // DspType and ICReader pass -1, which matches their "-1" defaults in the table; every other
    // call leaves noneValue at 0.
    if (!none.isEmpty())
        choices << SettingChoice {QString::number(noneValue), none};
    for (int value = list.firstValue; value <= list.lastValue(); ++value)
        choices << SettingChoice {QString::number(value), list.at(value)};
    return choices;
}

// Builds a fresh list for the given kind on each call; choices() calls it once per kind and keeps
// the results.
QList<SettingChoice> buildChoices(SettingList list)
{
    switch (list) {
    // Keys that are not choices offer no entries.
    case L::None:
        return {};
    case L::DevName:
        return fromTable(DeviceTables::DevName(), DeviceTables::notUsedCaption());
    case L::KitDev:
        return fromTable(DeviceTables::KitDev(), DeviceTables::notInUseCaption());
    case L::KitType:
        return fromTable(DeviceTables::KitType(), DeviceTables::notInUseCaption());
    case L::sKitDev:
        return fromTable(DeviceTables::sKitDev(), DeviceTables::notInUseCaption());
    // Entry "0" followed by Port 1 to Port 16, 17 entries in all. The port captions are built from
    // a number and are not translated.
    case L::ExtPort: {
        QList<SettingChoice> ports {{QStringLiteral("0"), QCoreApplication::translate("SettingCatalogue", "설정안함")}};
        for (int n = 1; n <= 16; ++n)
            ports << SettingChoice {QString::number(n), QStringLiteral("Port %1").arg(n)};
        return ports;
    }
    case L::RecPrnType:
        // RecPrnType, ReceiptPrn, InputReadyAmt, useRound, vatGB, MenuColor, KitPrtOpt and
        // TableTitleColor get no "none" entry: only their table's own values.
        return fromTable(DeviceTables::RecPrnType());
    case L::DspType:
        return fromTable(DeviceTables::DspType(), DeviceTables::notUsedCaption(), -1);
    case L::ICReader:
        return fromTable(DeviceTables::ICReader(), DeviceTables::notUsedCaption(), -1);
    case L::ReceiptPrn:
        return fromTable(DeviceTables::ReceiptPrn());
    case L::InputReadyAmt:
        return fromTable(DeviceTables::InputReadyAmt());
    case L::useRound:
        return fromTable(DeviceTables::useRound());
    case L::AppRound:
        // The unit the totals are rounded to, in the order the record numbers them.
        return {{QStringLiteral("0"), QCoreApplication::translate("SettingCatalogue", "100 đồng")},
                {QStringLiteral("1"), QCoreApplication::translate("SettingCatalogue", "10 đồng")},
                {QStringLiteral("2"), QCoreApplication::translate("SettingCatalogue", "1 đồng")},
                {QStringLiteral("3"), QCoreApplication::translate("SettingCatalogue", "1.000 đồng")}};
    case L::vatGB:
        return fromTable(DeviceTables::vatGB());
    case L::MenuColor:
        return fromTable(DeviceTables::MenuColor());
    case L::KitPrtOpt:
        return fromTable(DeviceTables::KitPrtOpt());
    case L::TableTitleColor:
        return fromTable(DeviceTables::TableTitleColor());
    // The stored values are the names, not numbers, which matches the "INTERBASE" default of the
    // DBType row.
    case L::DBType:
        return {{QStringLiteral("INTERBASE"), QStringLiteral("INTERBASE")},
                {QStringLiteral("MSSQL"), QStringLiteral("MSSQL")}};
    }
    // Reached only for an integer that is none of the enumerators, which gets an empty list.
    return {};
}

} // namespace

// A function-local static, built on the first call (thread-safe since C++11) and kept until exit,
// so the pointers find() and page() hand out stay valid. Captions stay in the language that was
// current at that first call.
const QList<SettingInfo> &SettingCatalogue::all()
{
    static const QList<SettingInfo> catalogue = buildCatalogue();
    return catalogue;
}

// Linear scan ignoring case, so "posno" finds "PosNO". The first match wins, and an unknown key
// gives nullptr.
const SettingInfo *SettingCatalogue::find(const QString &key)
{
    for (const SettingInfo &info : all()) {
        if (info.key.compare(key, Qt::CaseInsensitive) == 0)
            return &info;
    }
    return nullptr;
}

// Pointers into the cached list, in table order; a page number with no rows gives an empty list.
QList<const SettingInfo *> SettingCatalogue::page(int number)
{
    QList<const SettingInfo *> keys;
    for (const SettingInfo &info : all()) {
        if (info.page == number)
            keys << &info;
    }
    return keys;
}

// Pages count from 1, so page 1 maps to captions[0]. A number of 0 or above PageCount gives an
// empty caption.
QString SettingCatalogue::pageCaption(int number)
{
    static const char *const captions[PageCount] = {
        QT_TRANSLATE_NOOP("SettingCatalogue", "Bán hàng"),
        QT_TRANSLATE_NOOP("SettingCatalogue", "Kết nối"),
        QT_TRANSLATE_NOOP("SettingCatalogue", "Tiêu đề phiếu"),
        QT_TRANSLATE_NOOP("SettingCatalogue", "Thiết bị"),
        QT_TRANSLATE_NOOP("SettingCatalogue", "Bàn và ngày bán"),
        QT_TRANSLATE_NOOP("SettingCatalogue", "Tiền và thanh toán"),
        QT_TRANSLATE_NOOP("SettingCatalogue", "Cửa hàng"),
        QT_TRANSLATE_NOOP("SettingCatalogue", "Tùy chọn in"),
        QT_TRANSLATE_NOOP("SettingCatalogue", "Tùy chọn khác"),
    };
    return number >= 1 && number <= PageCount ? QCoreApplication::translate("SettingCatalogue", captions[number - 1]) : QString();
}

const QList<SettingChoice> &SettingCatalogue::choices(SettingList list)
{
    // Every list from L::None to L::DBType is built once, at the first call. A new SettingList
    // value has to lie in that range to get an entry here.
    static const QHash<int, QList<SettingChoice>> lists = [] {
        QHash<int, QList<SettingChoice>> built;
        for (int n = int(L::None); n <= int(L::DBType); ++n)
            built.insert(n, buildChoices(SettingList(n)));
        return built;
    }();
    // A reference into the static hash, valid until exit.
    return *lists.find(int(list));
}
