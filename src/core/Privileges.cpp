#include "core/Privileges.h"

#include "core/LoggedInUser.h"
#include "core/Messages.h"
#include "core/Terminal.h"

const QList<FunctionRight> &functionRights()
{
    static const QList<FunctionRight> rights = {
        {QStringLiteral("40007"), QStringLiteral("계산")},
        {QStringLiteral("40001"), QStringLiteral("주문")},
        {QStringLiteral("40003"), QStringLiteral("테이블관리")},
        {QStringLiteral("40040"), QStringLiteral("관리기능")},
        {QStringLiteral("40010"), QStringLiteral("금전통열기")},
        {QStringLiteral("40008"), QStringLiteral("개점등록")},
        {QStringLiteral("40009"), QStringLiteral("마감등록")},
        {QStringLiteral("40045"), QStringLiteral("준비금등록")},
        {QStringLiteral("40046"), QStringLiteral("입출금등록")},
        {QStringLiteral("40047"), QStringLiteral("마감취소")},
        {QStringLiteral("40041"), QStringLiteral("영수증재인쇄")},
        {QStringLiteral("40048"), QStringLiteral("현금점검")},
        {QStringLiteral("40049"), QStringLiteral("담당자보고서")},
        {QStringLiteral("40023"), QStringLiteral("마감보고서")},
        {QStringLiteral("40024"), QStringLiteral("매출변경")},
        {QStringLiteral("40042"), QStringLiteral("메뉴관리")},
        {QStringLiteral("40027"), QStringLiteral("사용자관리")},
        {QStringLiteral("40025"), QStringLiteral("환경설정")},
        {QStringLiteral("40026"), QStringLiteral("고객관리")},
        {QStringLiteral("40028"), QStringLiteral("사이트맵")},
        {QStringLiteral("40029"), QStringLiteral("바로가기설정")},
        {QStringLiteral("40051"), QStringLiteral("쿠폰설정")},
        {QStringLiteral("40052"), QStringLiteral("좌석설정")},
        {QStringLiteral("40053"), QStringLiteral("오픈단가코드")},
        {QStringLiteral("40054"), QStringLiteral("주문취소코드")},
        {QStringLiteral("40055"), QStringLiteral("상품권코드")},
        {QStringLiteral("40056"), QStringLiteral("아이템코드")},
        {QStringLiteral("40057"), QStringLiteral("신용카드설정")},
        {QStringLiteral("40058"), QStringLiteral("포인트설정")},
        {QStringLiteral("40059"), QStringLiteral("객수변경")},
        {QStringLiteral("40011"), QStringLiteral("좌석포장")},
        {QStringLiteral("40012"), QStringLiteral("아이템")},
        {QStringLiteral("40013"), QStringLiteral("할인")},
        {QStringLiteral("40022"), QStringLiteral("신용승인내역")},
        {QStringLiteral("40060"), QStringLiteral("객수코드")},
        {QStringLiteral("40061"), QStringLiteral("간이영수증출력")},
        {QStringLiteral("40062"), QStringLiteral("업그레이드")},
        {QStringLiteral("50002"), QStringLiteral("자료삭제")},
        {QStringLiteral("60001"), QStringLiteral("영업정보관리ASP")},
        {QStringLiteral("50003"), QStringLiteral("영수증로고등록")},
        {QStringLiteral("40142"), QStringLiteral("메뉴배치")},
        {QStringLiteral("40242"), QStringLiteral("세트메뉴")},
        {QStringLiteral("40063"), QStringLiteral("SMS")},
        {QStringLiteral("40064"), QStringLiteral("e멤버스쿠폰설정")},
        {QStringLiteral("40065"), QStringLiteral("마스터관리")},
        {QStringLiteral("40070"), QStringLiteral("현금영수증설정")},
        {QStringLiteral("40071"), QStringLiteral("쿠폰발행")},
        {QStringLiteral("40072"), QStringLiteral("보조모니터설정")},
        {QStringLiteral("40002"), QStringLiteral("주문취소")},
        {QStringLiteral("90001"), QStringLiteral("포인트임의적립")},
        {QStringLiteral("90002"), QStringLiteral("현금영수증발행")},
        {QStringLiteral("70001"), QStringLiteral("메신져서비스")},
        {QStringLiteral("70002"), QStringLiteral("빠른고객등록")},
        {QStringLiteral("10001"), QStringLiteral("출퇴근등록")},
        {QStringLiteral("10002"), QStringLiteral("근태관리")},
        {QStringLiteral("10003"), QStringLiteral("급여관리")},
        {QStringLiteral("40081"), QStringLiteral("테이블배치")},
        {QStringLiteral("40082"), QStringLiteral("예약관리")},
        {QStringLiteral("40067"), QStringLiteral("제품처리")},
        {QStringLiteral("90011"), QStringLiteral("포인트내역")},
        {QStringLiteral("90012"), QStringLiteral("마감매출변경")},
        {QStringLiteral("90013"), QStringLiteral("마감매출취소")},
        {QStringLiteral("90014"), QStringLiteral("그룹")},
        {QStringLiteral("90015"), QStringLiteral("합석")},
        {QStringLiteral("90016"), QStringLiteral("서비스")},
        {QStringLiteral("90017"), QStringLiteral("스타밴인증")},
        {QStringLiteral("90018"), QStringLiteral("스마트로인증")},
        {QStringLiteral("90019"), QStringLiteral("대기표출력")},
        {QStringLiteral("90020"), QStringLiteral("수표조회(KS)")},
        {QStringLiteral("90021"), QStringLiteral("간편웹발주")},
        {QStringLiteral("90022"), QStringLiteral("재고관리")},
        {QStringLiteral("90023"), QStringLiteral("마감입력")},
        {QStringLiteral("90024"), QStringLiteral("BC쿠폰사용")},
        {QStringLiteral("90025"), QStringLiteral("외상입금")},
        {QStringLiteral("61001"), QStringLiteral("ASP매입")},
        {QStringLiteral("61002"), QStringLiteral("ASP입출금")},
        {QStringLiteral("61003"), QStringLiteral("ASP상품관리")},
        {QStringLiteral("61004"), QStringLiteral("ASP상품배치")},
        {QStringLiteral("61005"), QStringLiteral("손익표")},
        {QStringLiteral("61006"), QStringLiteral("간편손익관리")},
        {QStringLiteral("90003"), QStringLiteral("현금영수증(E)")},
    };
    return rights;
}

QStringList allFunctionCodes()
{
    QStringList codes;
    for (const FunctionRight &right : functionRights())
        codes << right.code;
    return codes;
}

QString functionRightName(const QString &code)
{
    for (const FunctionRight &right : functionRights()) {
        if (right.code == code)
            return right.name;
    }
    return {};
}

bool PrivilProc(const LoggedInUser &user, const QString &code)
{
    return oPrivilProc(user.grantedCodes, code);
}

bool oPrivilProc(const QStringList &oPrivils, const QString &code)
{
    const QString wanted = code.trimmed();
    return wanted.isEmpty() || oPrivils.contains(wanted);
}

QString noRightText()
{
    return QStringLiteral("không có quyền.");
}

bool checkRight(Terminal &terminal, const QString &code)
{
    if (PrivilProc(terminal.user, code))
        return true;
    PcmsMsg(terminal, noRightText(), MsgKind::Ok);
    return false;
}
