/*
 * Holds the table of function codes that a privilege level can grant, with their display names,
 * and the tests that decide whether a user holds a code. functionRights() builds the code/name
 * list from a static table on each call, and allFunctionCodes() and functionRightName() are
 * derived from that list. PrivilProc() and checkRight() both go through oPrivilProc(), which looks
 * a trimmed code up in a list of granted codes. checkRight() also tells the user when a code is
 * refused.
 */
#include "core/Privileges.h"

#include "core/LoggedInUser.h"
#include "core/Messages.h"
#include "core/Terminal.h"

#include <QCoreApplication>

namespace {

// A table entry holds the code and the untranslated source name. Both point to string literals
// that live for the whole run.
struct RightSource
{
    const char *code;
    const char *name;
};

}

QList<FunctionRight> functionRights()
{
    // QT_TRANSLATE_NOOP only marks the names for extraction in the "Privileges" context; they are
    // translated when the list is built. The order of this table is the order functionRights()
    // returns.
    static const RightSource sources[] = {
        {"40007", QT_TRANSLATE_NOOP("Privileges", "계산")},
        {"40001", QT_TRANSLATE_NOOP("Privileges", "주문")},
        {"40003", QT_TRANSLATE_NOOP("Privileges", "테이블관리")},
        {"40040", QT_TRANSLATE_NOOP("Privileges", "관리기능")},
        {"40010", QT_TRANSLATE_NOOP("Privileges", "금전통열기")},
        {"40008", QT_TRANSLATE_NOOP("Privileges", "개점등록")},
        {"40009", QT_TRANSLATE_NOOP("Privileges", "마감등록")},
        {"40045", QT_TRANSLATE_NOOP("Privileges", "준비금등록")},
        {"40046", QT_TRANSLATE_NOOP("Privileges", "입출금등록")},
        {"40047", QT_TRANSLATE_NOOP("Privileges", "마감취소")},
        {"40041", QT_TRANSLATE_NOOP("Privileges", "영수증재인쇄")},
        {"40048", QT_TRANSLATE_NOOP("Privileges", "현금점검")},
        {"40049", QT_TRANSLATE_NOOP("Privileges", "담당자보고서")},
        {"40023", QT_TRANSLATE_NOOP("Privileges", "마감보고서")},
        {"40024", QT_TRANSLATE_NOOP("Privileges", "매출변경")},
        {"40042", QT_TRANSLATE_NOOP("Privileges", "메뉴관리")},
        {"40027", QT_TRANSLATE_NOOP("Privileges", "사용자관리")},
        {"40025", QT_TRANSLATE_NOOP("Privileges", "환경설정")},
        {"40026", QT_TRANSLATE_NOOP("Privileges", "고객관리")},
        {"40028", QT_TRANSLATE_NOOP("Privileges", "사이트맵")},
        {"40029", QT_TRANSLATE_NOOP("Privileges", "바로가기설정")},
        {"40051", QT_TRANSLATE_NOOP("Privileges", "쿠폰설정")},
        {"40052", QT_TRANSLATE_NOOP("Privileges", "좌석설정")},
        {"40053", QT_TRANSLATE_NOOP("Privileges", "오픈단가코드")},
        {"40054", QT_TRANSLATE_NOOP("Privileges", "주문취소코드")},
        {"40055", QT_TRANSLATE_NOOP("Privileges", "상품권코드")},
        {"40056", QT_TRANSLATE_NOOP("Privileges", "아이템코드")},
        {"40057", QT_TRANSLATE_NOOP("Privileges", "신용카드설정")},
        {"40058", QT_TRANSLATE_NOOP("Privileges", "포인트설정")},
        {"40059", QT_TRANSLATE_NOOP("Privileges", "객수변경")},
        {"40011", QT_TRANSLATE_NOOP("Privileges", "좌석포장")},
        {"40012", QT_TRANSLATE_NOOP("Privileges", "아이템")},
        {"40013", QT_TRANSLATE_NOOP("Privileges", "할인")},
        {"40022", QT_TRANSLATE_NOOP("Privileges", "신용승인내역")},
        {"40060", QT_TRANSLATE_NOOP("Privileges", "객수코드")},
        {"40061", QT_TRANSLATE_NOOP("Privileges", "간이영수증출력")},
        {"40062", QT_TRANSLATE_NOOP("Privileges", "업그레이드")},
        {"50002", QT_TRANSLATE_NOOP("Privileges", "자료삭제")},
        {"60001", QT_TRANSLATE_NOOP("Privileges", "영업정보관리ASP")},
        {"50003", QT_TRANSLATE_NOOP("Privileges", "영수증로고등록")},
        {"40142", QT_TRANSLATE_NOOP("Privileges", "메뉴배치")},
        {"40242", QT_TRANSLATE_NOOP("Privileges", "세트메뉴")},
        {"40063", QT_TRANSLATE_NOOP("Privileges", "SMS")},
        {"40064", QT_TRANSLATE_NOOP("Privileges", "e멤버스쿠폰설정")},
        {"40065", QT_TRANSLATE_NOOP("Privileges", "마스터관리")},
        {"40070", QT_TRANSLATE_NOOP("Privileges", "현금영수증설정")},
        {"40071", QT_TRANSLATE_NOOP("Privileges", "쿠폰발행")},
        {"40072", QT_TRANSLATE_NOOP("Privileges", "보조모니터설정")},
        {"40002", QT_TRANSLATE_NOOP("Privileges", "주문취소")},
        {"90001", QT_TRANSLATE_NOOP("Privileges", "포인트임의적립")},
        {"90002", QT_TRANSLATE_NOOP("Privileges", "현금영수증발행")},
        {"70001", QT_TRANSLATE_NOOP("Privileges", "메신져서비스")},
        {"70002", QT_TRANSLATE_NOOP("Privileges", "빠른고객등록")},
        {"10001", QT_TRANSLATE_NOOP("Privileges", "출퇴근등록")},
        {"10002", QT_TRANSLATE_NOOP("Privileges", "근태관리")},
        {"10003", QT_TRANSLATE_NOOP("Privileges", "급여관리")},
        {"40081", QT_TRANSLATE_NOOP("Privileges", "테이블배치")},
        {"40082", QT_TRANSLATE_NOOP("Privileges", "예약관리")},
        {"40067", QT_TRANSLATE_NOOP("Privileges", "제품처리")},
        {"90011", QT_TRANSLATE_NOOP("Privileges", "포인트내역")},
        {"90012", QT_TRANSLATE_NOOP("Privileges", "마감매출변경")},
        {"90013", QT_TRANSLATE_NOOP("Privileges", "마감매출취소")},
        {"90014", QT_TRANSLATE_NOOP("Privileges", "그룹")},
        {"90015", QT_TRANSLATE_NOOP("Privileges", "합석")},
        {"90016", QT_TRANSLATE_NOOP("Privileges", "서비스")},
        {"90017", QT_TRANSLATE_NOOP("Privileges", "스타밴인증")},
        {"90018", QT_TRANSLATE_NOOP("Privileges", "스마트로인증")},
        {"90019", QT_TRANSLATE_NOOP("Privileges", "대기표출력")},
        {"90020", QT_TRANSLATE_NOOP("Privileges", "수표조회(KS)")},
        {"90021", QT_TRANSLATE_NOOP("Privileges", "간편웹발주")},
        {"90022", QT_TRANSLATE_NOOP("Privileges", "재고관리")},
        {"90023", QT_TRANSLATE_NOOP("Privileges", "마감입력")},
        {"90024", QT_TRANSLATE_NOOP("Privileges", "BC쿠폰사용")},
        {"90025", QT_TRANSLATE_NOOP("Privileges", "외상입금")},
        {"61001", QT_TRANSLATE_NOOP("Privileges", "ASP매입")},
        {"61002", QT_TRANSLATE_NOOP("Privileges", "ASP입출금")},
        {"61003", QT_TRANSLATE_NOOP("Privileges", "ASP상품관리")},
        {"61004", QT_TRANSLATE_NOOP("Privileges", "ASP상품배치")},
        {"61005", QT_TRANSLATE_NOOP("Privileges", "손익표")},
        {"61006", QT_TRANSLATE_NOOP("Privileges", "간편손익관리")},
        {"90003", QT_TRANSLATE_NOOP("Privileges", "현금영수증(E)")},
    };
    QList<FunctionRight> rights;
    for (const RightSource &source : sources)
        rights.append({QString::fromLatin1(source.code), QCoreApplication::translate("Privileges", source.name)});
    return rights;
}

QStringList allFunctionCodes()
{
    QStringList codes;
    // The whole list is rebuilt and translated just to collect the codes, which keep the table
    // order.
    for (const FunctionRight &right : functionRights())
        codes << right.code;
    return codes;
}

QString functionRightName(const QString &code)
{
    // This is a linear search over a freshly built list, and the first matching entry wins.
    for (const FunctionRight &right : functionRights()) {
        if (right.code == code)
            return right.name;
    }
    return {};
}

// Only user.grantedCodes is consulted; UserID, Privil and the other fields play no part.
bool PrivilProc(const LoggedInUser &user, const QString &code)
{
    return oPrivilProc(user.grantedCodes, code);
}

bool oPrivilProc(const QStringList &oPrivils, const QString &code)
{
    // Trimming lets " 40007 " match "40007". The granted codes are not trimmed, so a granted entry
    // that carries spaces never matches. A blank or all-space code passes without any lookup.
    const QString wanted = code.trimmed();
    return wanted.isEmpty() || oPrivils.contains(wanted);
}

QString noRightText()
{
    // The text is looked up on each call, so the refusal follows the current translation.
    return QCoreApplication::translate("Privileges", "không có quyền.");
}

bool checkRight(Terminal &terminal, const QString &code)
{
    if (PrivilProc(terminal.user, code))
        return true;
    // The answer is ignored: kind Ok offers a single button, and the refusal stands either way.
    PcmsMsg(terminal, noRightText(), MsgKind::Ok);
    return false;
}
