/*
 * Fills one coupon key from the settings and the catalog. Every key is first reset to "Phiếu n"
 * with its number in the "Tag" property. In function mode the numbered function's name replaces
 * that caption. Otherwise coupons 2 and 3, and 4 when ButnSaleRate is set, take the catalog name
 * and picture, but only when the coupon exists.
 */
#include "orderscreen/CouponKeys.h"

#include <QCoreApplication>

#include "catalog/Catalog.h"
#include "core/Terminal.h"
#include "order/OrderFunctionTable.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QPushButton>

bool CouponKeys::functionMode(const Settings &settings)
{
    return settings.ordFuncAll == 0 && settings.ordFuncType == 1;
}

QString CouponKeys::caption(const QString &name)
{
    // Thirteen characters or fewer stay on one line. Longer names break at every blank, not only
    // where a line would overflow.
    if (name.size() <= 13)
        return name;
    QString caption = name;
    caption.replace(QLatin1Char(' '), QLatin1Char('\n'));
    return caption;
}

void CouponKeys::show(QPushButton &key, int tag, const Terminal &terminal)
{
    const Settings &s = terminal.settings;
    const Catalog *catalog = terminal.catalog;
    key.setProperty("Tag", tag);
    key.setIcon(QIcon());
    key.setText(QCoreApplication::translate("CouponKeys", "Phiếu %1").arg(tag));
    key.setEnabled(true);
    if (functionMode(s)) {
        const QString name = OrderFunctionTable::ordProgramNM(tag);
        if (!name.isEmpty())
            key.setText(name);
        return;
    }
    // A coupon counts as present only when its number is in range, its iSeq is positive and its
    // Gubun is filled.
    const bool exists = catalog && catalog->Coupon.inBounds(tag) && catalog->Coupon[tag].iSeq > 0
                        && !catalog->Coupon[tag].Gubun.isEmpty();
    // Any other number keeps the plain caption set above.
    if (!exists || !(tag == 2 || tag == 3 || (tag == 4 && s.ButnSaleRate)))
        return;
    const TCoupon &coupon = catalog->Coupon[tag];
    if (!coupon.CName.isEmpty())
        key.setText(caption(coupon.CName));
    if (!coupon.IPATH.isEmpty()) {
        // Relative picture paths are taken under PG_PATH. A missing file leaves the key without an
        // icon.
        const QString path =
            QDir::isAbsolutePath(coupon.IPATH) ? coupon.IPATH : s.PG_PATH + QLatin1Char('/') + coupon.IPATH;
        if (QFileInfo::exists(path))
            key.setIcon(QIcon(path));
    }
}
