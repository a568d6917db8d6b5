/*
 * Works out the order totals from the lines under the terminal settings, in whole dong.
 * GetTableTotal first sums the counted lines into gross, discount, VAT-able, service and point
 * bases. It then derives the service charge, the VAT and the rounding cut in that order, because
 * the VAT can depend on the service and the included VAT depends on the cut. Rates are read as
 * exact fractions, so the service and VAT steps use integer arithmetic with upward rounding.
 */
#include "order/OrderTotals.h"

#include "core/Rounding.h"
#include "core/Settings.h"

#include <QLatin1String>

namespace {

const QString &taxedWord()
{
    static const QString word = QStringLiteral("thuế");
    return word;
}

// A percentage rate as an exact fraction numerator / denominator, read from
// text such as "10", "7.5" or "7,5". Up to four decimals are kept; text that is
// not a number gives 0.
struct Rate
{
    qint64 numerator = 0;
    qint64 denominator = 1;
};

// "7,5" becomes "7.5" and gives 75 / 10; "12.34567" keeps four decimals and gives 123456 / 10000.
// An empty text, ".", or a whole part of more than six digits gives 0 / 1.
Rate readRate(const QString &text)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool negative = false;
    if (t.startsWith(QLatin1Char('-'))) {
        negative = true;
        t.remove(0, 1);
    } else if (t.startsWith(QLatin1Char('+'))) {
        t.remove(0, 1);
    }
    const qsizetype dot = t.indexOf(QLatin1Char('.'));
    QString whole = dot < 0 ? t : t.left(dot);
    QString fraction = dot < 0 ? QString() : t.mid(dot + 1);
    if ((whole.isEmpty() && fraction.isEmpty()) || whole.size() > 6)
        return {};
    fraction = fraction.left(4);
    for (const QChar c : whole + fraction) {
        // isDigit also accepts non-ASCII digits, and the code-point test turns those away, so only
        // '0'..'9' pass.
        if (!c.isDigit() || c.unicode() > '9')
            return {};
    }
    Rate rate;
    rate.numerator = (whole.isEmpty() ? 0 : whole.toLongLong());
    for (const QChar c : fraction) {
        rate.numerator = rate.numerator * 10 + (c.unicode() - '0');
        rate.denominator *= 10;
    }
    if (negative)
        rate.numerator = -rate.numerator;
    return rate;
}

} // namespace

qint64 OrderTotals::roundingUnit(int appRound)
{
    switch (appRound) {
    case 0: return 100;
    case 1: return 10;
    case 2: return 1;
    case 3: return 1000;
    default: return 0;
    }
}

qint64 OrderTotals::RCount(const QList<OrderLine> &lines)
{
    qint64 count = 0;
    for (const OrderLine &line : lines) {
        if (line.state != OrderLine::Cancelled)
            count += line.Qty;
    }
    return count;
}

OrderTotals OrderTotals::GetTableTotal(const Settings &s, const QList<OrderLine> &lines)
{
    OrderTotals t;

    qint64 gross = 0;
    qint64 discount = 0;
    qint64 vatBase = 0;
    qint64 svcBase = 0;
    qint64 pointBase = 0;
    const bool pointsByProduct = s.PointGB >= 0 && s.useStockPoint;

    for (const OrderLine &line : lines) {
        // Lines that isTotalled rejects add nothing to any sum.
        if (!line.isTotalled())
            continue;
        const qint64 a = line.Amount;
        const qint64 d = line.DCAmt;
        const bool taxedWordOnLine = line.VatGB == taxedWord();
        // Gross is Amount plus DCAmt and the discount is DCAmt, so Accept before VAT and service
        // equals the sum of Amount. For example, Amount 9000 with DCAmt 1000 adds 10000 to gross
        // and 1000 to discount.
        gross += a + d;
        t.noNET += a;
        discount += d;
        if ((s.vatGB >= 1 && taxedWordOnLine) || s.useAllVAT)
            vatBase += a;
        if (s.vatGB >= 1 && taxedWordOnLine && s.chkNoVatNoSvc)
            svcBase += a;
        if (pointsByProduct && line.MenuGaksu < 4)
            pointBase += a;
    }

    if (pointsByProduct)
        t.AddPoint = pointBase;
    t.SaleTotal = gross;
    t.SaleAmt = discount;
    t.Accept = gross - discount;

    // Without chkNoVatNoSvc, the service is charged on the whole amount, not only on the taxed
    // lines.
    if (!s.chkNoVatNoSvc)
        svcBase = t.Accept;
    if (s.useAllVAT)
        vatBase = t.Accept;
    t.NET = vatBase;
    t.noNET -= vatBase;

    // The service charge is kept as the exact fraction serviceNumerator /
    // serviceDenominator for the VAT steps; what is shown and added is that
    // amount rounded upward to whole dong.
    qint64 serviceNumerator = 0;
    qint64 serviceDenominator = 100;
    if (s.CalcSvcPay) {
        const Rate rate = readRate(s.RateSvcPay);
        serviceNumerator = svcBase * rate.numerator;
        serviceDenominator = 100 * rate.denominator;
    }
    // A base of 200000 at rate "5" gives 1000000 / 100 = 10000.
    const qint64 service = ceilDiv(serviceNumerator, serviceDenominator);

    qint64 vat = 0;
    // vatGB 2 adds VAT on top of the amount: a base of 100000 gives 10000. With useInSvc, the
    // exact service fraction is taken off the base first.
    if (s.vatGB == 2) {
        if (s.useInSvc)
            vat = ceilDiv(vatBase * serviceDenominator - serviceNumerator, 10 * serviceDenominator);
        else
            vat = ceilDiv(vatBase, 10);
        t.Accept = gross - discount + vat;
    }

    if (s.CalcSvcPay) {
        t.Svc = service;
        t.SvcCalculated = true;
    }
    // With useInSvc, the service is still reported in Svc but is not added to Accept.
    if (!s.useInSvc)
        t.Accept += service;

    const qint64 unit = roundingUnit(s.AppRound);
    if (unit > 0) {
        // useRound 0 rounds up and any other value truncates. Accept 123450 with unit 100 gives
        // 123500 and Cut -50, or 123400 and Cut 50. Accept itself stays unrounded.
        const qint64 rounded = (s.useRound == 0 ? ceilDiv(t.Accept, unit) : t.Accept / unit) * unit;
        t.Cut = t.Accept - rounded;
    }
    t.Cash = t.Accept;

    // vatGB 1 treats VAT as included in the prices. The base after the cut is divided by 11, so
    // 110000 holds 10000 VAT, and NET becomes the amount without that VAT.
    if (s.vatGB == 1) {
        vatBase -= t.Cut;
        if (vatBase > 0) {
            if (s.useInSvc)
                vat = ceilDiv(vatBase * serviceDenominator - serviceNumerator, 11 * serviceDenominator);
            else
                vat = ceilDiv(vatBase, 11);
        }
        // A service larger than the VAT-able amount would give a negative VAT;
        // there is no VAT then, and the net amount stays as it is.
        if (vat < 0)
            vat = 0;
        t.NET -= vat;
    } else if (s.vatGB != 2) {
        vat = 0;
    }
    // Under vatGB 2 with useInSvc the computed value can be negative, and it is reported as 0.
    t.Vat = vat < 0 ? 0 : vat;

    t.Count = RCount(lines);
    return t;
}
