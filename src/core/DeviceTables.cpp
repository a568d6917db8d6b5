#include "core/DeviceTables.h"

QString DeviceTables::List::at(int value) const
{
    return contains(value) ? entries.at(value - firstValue) : QString();
}

bool DeviceTables::List::contains(int value) const
{
    return value >= firstValue && value <= lastValue();
}

const DeviceTables::List &DeviceTables::DevName()
{
    static const List list{1,
                           {QStringLiteral("영수증프린터"),
                            QStringLiteral("고객표시장치"),
                            QStringLiteral("카드단말기"),
                            QStringLiteral("CALL-ID"),
                            QStringLiteral("무선단말기"),
                            QStringLiteral("라벨프린터"),
                            QStringLiteral("시리얼리더기"),
                            QStringLiteral("저울"),
                            QStringLiteral("호출벨"),
                            QStringLiteral("동전계수기")}};
    return list;
}

const DeviceTables::List &DeviceTables::KitDev()
{
    static const List list{1,
                           {QStringLiteral("Prt-1"),
                            QStringLiteral("Prt-2"),
                            QStringLiteral("Prt-3"),
                            QStringLiteral("Prt-4"),
                            QStringLiteral("Prt-5"),
                            QStringLiteral("Prt-6"),
                            QStringLiteral("영수증"),
                            QStringLiteral("고객표시"),
                            QStringLiteral("카드단말"),
                            QStringLiteral("CALLID"),
                            QStringLiteral("무선단말"),
                            QStringLiteral("라벨프린터"),
                            QStringLiteral("시리얼리더기"),
                            QStringLiteral("저울"),
                            QStringLiteral("호출벨"),
                            QStringLiteral("동전계수기")}};
    return list;
}

const DeviceTables::List &DeviceTables::KitType()
{
    static const List list{1,
                           {QStringLiteral("9600BPS-STP/SRP계열"),
                            QStringLiteral("115200-EPSON/ELLIX"),
                            QStringLiteral("9600-WRP(와이즈)"),
                            QStringLiteral("KCP"),
                            QStringLiteral("Call-1ch"),
                            QStringLiteral("Call-2ch"),
                            QStringLiteral("*SRP350*"),
                            QStringLiteral("CallStar"),
                            QStringLiteral("시스콜호출벨"),
                            QStringLiteral("링크맨호출벨"),
                            QStringLiteral("LEETEK호출벨")}};
    return list;
}

const DeviceTables::List &DeviceTables::sKitDev()
{
    static const List list{1,
                           {QStringLiteral("특별-1"),
                            QStringLiteral("특별-2"),
                            QStringLiteral("특별-3"),
                            QStringLiteral("특별-4"),
                            QStringLiteral("특별-5")}};
    return list;
}

const DeviceTables::List &DeviceTables::RecPrnType()
{
    static const List list{0,
                           {QStringLiteral("9600BPS-STP/SRP계열"),
                            QStringLiteral("WTP-100 (세우)"),
                            QStringLiteral("WRP-100 (와이즈)"),
                            QStringLiteral("POVI"),
                            QStringLiteral("115200BPS-EPSON/ELLIX"),
                            QStringLiteral("KM-1000/P-100"),
                            QStringLiteral("38400BPS-KS(7800i)"),
                            QStringLiteral("*SRP-350*"),
                            QStringLiteral("KOCES-T5500"),
                            QStringLiteral("38400BPS-패드연동")}};
    return list;
}

const DeviceTables::List &DeviceTables::DspType()
{
    static const List list{0,
                           {QStringLiteral("글라디우스"),
                            QStringLiteral("2라인"),
                            QStringLiteral("1라인"),
                            QStringLiteral("NNP"),
                            QStringLiteral("TOSHIBA"),
                            QStringLiteral("NNP1500"),
                            QStringLiteral("VPS-9900"),
                            QStringLiteral("WISE-200")}};
    return list;
}

const DeviceTables::List &DeviceTables::ICReader()
{
    static const List list{0,
                           {QStringLiteral("SSR-1200"),
                            QStringLiteral("도시바ST-71"),
                            QStringLiteral("도시바ST-A10"),
                            QStringLiteral("시리얼장치(+CR)")}};
    return list;
}

const DeviceTables::List &DeviceTables::ReceiptPrn()
{
    static const List list{0,
                           {QStringLiteral("vô điều kiện"),
                            QStringLiteral("câu hỏi sau khi in"),
                            QStringLiteral("không In"),
                            QStringLiteral("Tiền mặt, ngoại trừ"),
                            QStringLiteral("Chỉ trả tiền mặt")}};
    return list;
}

// 1 records the fixed float by itself, 2 asks when the day opens, 3 is entered by hand.
const DeviceTables::List &DeviceTables::InputReadyAmt()
{
    static const List list{1,
                           {QStringLiteral("자동입력"),
                            QStringLiteral("개점시입력"),
                            QStringLiteral("수동입력")}};
    return list;
}

const DeviceTables::List &DeviceTables::useRound()
{
    static const List list{0,
                           {QStringLiteral("반올림"),
                            QStringLiteral("절사")}};
    return list;
}

const DeviceTables::List &DeviceTables::vatGB()
{
    static const List list{0,
                           {QStringLiteral("적용안함"),
                            QStringLiteral("포함"),
                            QStringLiteral("별도")}};
    return list;
}

const DeviceTables::List &DeviceTables::MenuColor()
{
    static const List list{0,
                           {QStringLiteral("디자인메뉴"),
                            QStringLiteral("각메뉴별    색상지정"),
                            QStringLiteral("메뉴구분별색상지정")}};
    return list;
}

const DeviceTables::List &DeviceTables::KitPrtOpt()
{
    static const List list{0,
                           {QStringLiteral("주문별 인쇄"),
                            QStringLiteral("메뉴별 인쇄"),
                            QStringLiteral("개별메뉴 낱장")}};
    return list;
}

// White, black, blue.
const DeviceTables::List &DeviceTables::TableTitleColor()
{
    static const List list{0,
                           {QStringLiteral("흰색"),
                            QStringLiteral("검정색"),
                            QStringLiteral("파란색")}};
    return list;
}

QString DeviceTables::notUsedCaption()
{
    return QStringLiteral("사용안함");
}

QString DeviceTables::notInUseCaption()
{
    return QStringLiteral("미사용");
}

int DeviceTables::TitleColorOf(int tableTitleColor)
{
    switch (tableTitleColor) {
    case 0:
        return 0xFFFFFF;
    case 2:
        return 0xFF0000;
    default:
        return 0;
    }
}
