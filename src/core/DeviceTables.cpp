/*
 * Holds fixed caption lists for the settings screens, each keyed by a numeric setting value that
 * starts at the list's firstValue. Each caption is stored in its source form, marked with
 * QT_TRANSLATE_NOOP, and translated in the "DeviceTables" context only when List::at reads it, so
 * the current language applies at the moment of display. Every list is a function-local static
 * built on first use and returned by reference.
 */
#include "core/DeviceTables.h"

#include <QCoreApplication>

// The value is shifted by firstValue to index the entries. In a list starting at 1, value 3 reads
// entries[2]; in a list starting at 0, it reads entries[3]. A value outside the list gives an
// empty string.
QString DeviceTables::List::at(int value) const
{
    // The entries are the source captions; what is shown is their translation.
    return contains(value) ? QCoreApplication::translate("DeviceTables", entries.at(value - firstValue).toUtf8().constData())
                           : QString();
}

bool DeviceTables::List::contains(int value) const
{
    // Checked first so that at() never indexes outside entries.
    return value >= firstValue && value <= lastValue();
}

const DeviceTables::List &DeviceTables::DevName()
{
    // Setting values start at 1 here, so 0 is not one of its captions.
    static const List list{1,
                           {QT_TRANSLATE_NOOP("DeviceTables", "영수증프린터"),
                            QT_TRANSLATE_NOOP("DeviceTables", "고객표시장치"),
                            QT_TRANSLATE_NOOP("DeviceTables", "카드단말기"),
                            QT_TRANSLATE_NOOP("DeviceTables", "CALL-ID"),
                            QT_TRANSLATE_NOOP("DeviceTables", "무선단말기"),
                            QT_TRANSLATE_NOOP("DeviceTables", "라벨프린터"),
                            QT_TRANSLATE_NOOP("DeviceTables", "시리얼리더기"),
                            QT_TRANSLATE_NOOP("DeviceTables", "저울"),
                            QT_TRANSLATE_NOOP("DeviceTables", "호출벨"),
                            QT_TRANSLATE_NOOP("DeviceTables", "동전계수기")}};
    return list;
}

const DeviceTables::List &DeviceTables::KitDev()
{
    // Values from 1 map to six numbered kitchen printers followed by the other device kinds.
    static const List list{1,
                           {QT_TRANSLATE_NOOP("DeviceTables", "Prt-1"),
                            QT_TRANSLATE_NOOP("DeviceTables", "Prt-2"),
                            QT_TRANSLATE_NOOP("DeviceTables", "Prt-3"),
                            QT_TRANSLATE_NOOP("DeviceTables", "Prt-4"),
                            QT_TRANSLATE_NOOP("DeviceTables", "Prt-5"),
                            QT_TRANSLATE_NOOP("DeviceTables", "Prt-6"),
                            QT_TRANSLATE_NOOP("DeviceTables", "영수증"),
                            QT_TRANSLATE_NOOP("DeviceTables", "고객표시"),
                            QT_TRANSLATE_NOOP("DeviceTables", "카드단말"),
                            QT_TRANSLATE_NOOP("DeviceTables", "CALLID"),
                            QT_TRANSLATE_NOOP("DeviceTables", "무선단말"),
                            QT_TRANSLATE_NOOP("DeviceTables", "라벨프린터"),
                            QT_TRANSLATE_NOOP("DeviceTables", "시리얼리더기"),
                            QT_TRANSLATE_NOOP("DeviceTables", "저울"),
                            QT_TRANSLATE_NOOP("DeviceTables", "호출벨"),
                            QT_TRANSLATE_NOOP("DeviceTables", "동전계수기")}};
    return list;
}

const DeviceTables::List &DeviceTables::KitType()
{
    // Starts at 1.
    static const List list{1,
                           {QT_TRANSLATE_NOOP("DeviceTables", "9600BPS-STP/SRP계열"),
                            QT_TRANSLATE_NOOP("DeviceTables", "115200-EPSON/ELLIX"),
                            QT_TRANSLATE_NOOP("DeviceTables", "9600-WRP(와이즈)"),
                            QT_TRANSLATE_NOOP("DeviceTables", "KCP"),
                            QT_TRANSLATE_NOOP("DeviceTables", "Call-1ch"),
                            QT_TRANSLATE_NOOP("DeviceTables", "Call-2ch"),
                            QT_TRANSLATE_NOOP("DeviceTables", "*SRP350*"),
                            QT_TRANSLATE_NOOP("DeviceTables", "CallStar"),
                            QT_TRANSLATE_NOOP("DeviceTables", "시스콜호출벨"),
                            QT_TRANSLATE_NOOP("DeviceTables", "링크맨호출벨"),
                            QT_TRANSLATE_NOOP("DeviceTables", "LEETEK호출벨")}};
    return list;
}

const DeviceTables::List &DeviceTables::sKitDev()
{
    // Starts at 1 with five entries, so only the values 1 to 5 have captions.
    static const List list{1,
                           {QT_TRANSLATE_NOOP("DeviceTables", "특별-1"),
                            QT_TRANSLATE_NOOP("DeviceTables", "특별-2"),
                            QT_TRANSLATE_NOOP("DeviceTables", "특별-3"),
                            QT_TRANSLATE_NOOP("DeviceTables", "특별-4"),
                            QT_TRANSLATE_NOOP("DeviceTables", "특별-5")}};
    return list;
}

const DeviceTables::List &DeviceTables::RecPrnType()
{
    // Starts at 0, so the stored value is the entry index itself.
    static const List list{0,
                           {QT_TRANSLATE_NOOP("DeviceTables", "9600BPS-STP/SRP계열"),
                            QT_TRANSLATE_NOOP("DeviceTables", "WTP-100 (세우)"),
                            QT_TRANSLATE_NOOP("DeviceTables", "WRP-100 (와이즈)"),
                            QT_TRANSLATE_NOOP("DeviceTables", "POVI"),
                            QT_TRANSLATE_NOOP("DeviceTables", "115200BPS-EPSON/ELLIX"),
                            QT_TRANSLATE_NOOP("DeviceTables", "KM-1000/P-100"),
                            QT_TRANSLATE_NOOP("DeviceTables", "38400BPS-KS(7800i)"),
                            QT_TRANSLATE_NOOP("DeviceTables", "*SRP-350*"),
                            QT_TRANSLATE_NOOP("DeviceTables", "KOCES-T5500"),
                            QT_TRANSLATE_NOOP("DeviceTables", "38400BPS-패드연동")}};
    return list;
}

const DeviceTables::List &DeviceTables::DspType()
{
    // Starts at 0.
    static const List list{0,
                           {QT_TRANSLATE_NOOP("DeviceTables", "글라디우스"),
                            QT_TRANSLATE_NOOP("DeviceTables", "2라인"),
                            QT_TRANSLATE_NOOP("DeviceTables", "1라인"),
                            QT_TRANSLATE_NOOP("DeviceTables", "NNP"),
                            QT_TRANSLATE_NOOP("DeviceTables", "TOSHIBA"),
                            QT_TRANSLATE_NOOP("DeviceTables", "NNP1500"),
                            QT_TRANSLATE_NOOP("DeviceTables", "VPS-9900"),
                            QT_TRANSLATE_NOOP("DeviceTables", "WISE-200")}};
    return list;
}

const DeviceTables::List &DeviceTables::ICReader()
{
    // Starts at 0; a value of 4 or more has no caption.
    static const List list{0,
                           {QT_TRANSLATE_NOOP("DeviceTables", "SSR-1200"),
                            QT_TRANSLATE_NOOP("DeviceTables", "도시바ST-71"),
                            QT_TRANSLATE_NOOP("DeviceTables", "도시바ST-A10"),
                            QT_TRANSLATE_NOOP("DeviceTables", "시리얼장치(+CR)")}};
    return list;
}

const DeviceTables::List &DeviceTables::ReceiptPrn()
{
    // Starts at 0, so value 2 reads the third entry.
    static const List list{0,
                           {QT_TRANSLATE_NOOP("DeviceTables", "vô điều kiện"),
                            QT_TRANSLATE_NOOP("DeviceTables", "câu hỏi sau khi in"),
                            QT_TRANSLATE_NOOP("DeviceTables", "không In"),
                            QT_TRANSLATE_NOOP("DeviceTables", "Tiền mặt, ngoại trừ"),
                            QT_TRANSLATE_NOOP("DeviceTables", "Chỉ trả tiền mặt")}};
    return list;
}

// 1 records the fixed float by itself, 2 asks when the day opens, 3 is entered by hand.
const DeviceTables::List &DeviceTables::InputReadyAmt()
{
    // Starts at 1, so 0 has no caption.
    static const List list{1,
                           {QT_TRANSLATE_NOOP("DeviceTables", "자동입력"),
                            QT_TRANSLATE_NOOP("DeviceTables", "개점시입력"),
                            QT_TRANSLATE_NOOP("DeviceTables", "수동입력")}};
    return list;
}

const DeviceTables::List &DeviceTables::useRound()
{
    // Starts at 0, with two choices.
    static const List list{0,
                           {QT_TRANSLATE_NOOP("DeviceTables", "반올림"),
                            QT_TRANSLATE_NOOP("DeviceTables", "절사")}};
    return list;
}

const DeviceTables::List &DeviceTables::vatGB()
{
    // Starts at 0, with three choices.
    static const List list{0,
                           {QT_TRANSLATE_NOOP("DeviceTables", "적용안함"),
                            QT_TRANSLATE_NOOP("DeviceTables", "포함"),
                            QT_TRANSLATE_NOOP("DeviceTables", "별도")}};
    return list;
}

const DeviceTables::List &DeviceTables::MenuColor()
{
    // Starts at 0.
    static const List list{0,
                           {QT_TRANSLATE_NOOP("DeviceTables", "디자인메뉴"),
                            QT_TRANSLATE_NOOP("DeviceTables", "각메뉴별    색상지정"),
                            QT_TRANSLATE_NOOP("DeviceTables", "메뉴구분별색상지정")}};
    return list;
}

const DeviceTables::List &DeviceTables::KitPrtOpt()
{
    // Starts at 0.
    static const List list{0,
                           {QT_TRANSLATE_NOOP("DeviceTables", "주문별 인쇄"),
                            QT_TRANSLATE_NOOP("DeviceTables", "메뉴별 인쇄"),
                            QT_TRANSLATE_NOOP("DeviceTables", "개별메뉴 낱장")}};
    return list;
}

// White, black, blue.
const DeviceTables::List &DeviceTables::TableTitleColor()
{
    // Starts at 0, so the index matches the value that TitleColorOf receives.
    static const List list{0,
                           {QT_TRANSLATE_NOOP("DeviceTables", "흰색"),
                            QT_TRANSLATE_NOOP("DeviceTables", "검정색"),
                            QT_TRANSLATE_NOOP("DeviceTables", "파란색")}};
    return list;
}

// Translated on every call, so the current language applies.
QString DeviceTables::notUsedCaption()
{
    // Looked up under the same "DeviceTables" context as the list captions.
    return QCoreApplication::translate("DeviceTables", "사용안함");
}

QString DeviceTables::notInUseCaption()
{
    // A separate caption from notUsedCaption, with its own source text to translate.
    return QCoreApplication::translate("DeviceTables", "미사용");
}

// Turns a TableTitleColor value into a color number: 0 gives 0xFFFFFF and 2 gives 0xFF0000.
int DeviceTables::TitleColorOf(int tableTitleColor)
{
    switch (tableTitleColor) {
    case 0:
        return 0xFFFFFF;
    case 2:
        return 0xFF0000;
    // Value 1 and any value outside the list both give 0.
    default:
        return 0;
    }
}
