/*
 * Translates finished English sentences into Simplified or Traditional Chinese by matching them
 * against a fixed table, so callers can fill in their values first and translate last. On first
 * use the English texts become anchored patterns whose groups catch those values; simText tries
 * them in table order and puts the caught values into the Chinese form. simLocalizedFailure
 * applies the same lookup to the message inside a JSON failure reply. A sentence without a match
 * passes through unchanged, so rewording one where it is made loses its translation until the
 * entry here follows.
 */
#include "simulator/SimTexts.h"

#include "simulator/SimHttp.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <vector>

namespace {

// English texts with %1.. where a value goes, and their Chinese forms with the same markers.
struct SimTranslation {
    const char* english;
    const char* simplified;
    const char* traditional;
};

// The English must equal the finished sentence to the letter, final full stop included. Sentences
// that differ in a word such as buy or sell, risen or fallen need an entry each, because a caught
// value is inserted as it stands and would stay English inside the Chinese text.
constexpr SimTranslation kSimTranslations[] = {
    // Sign-in and registration.
    {"Please log in again", "请重新登录", "請重新登入"},
    {"Incorrect account or password", "账号或密码错误", "帳號或密碼錯誤"},
    {"Incorrect verification code", "验证码错误", "驗證碼錯誤"},
    {"Please enter the account", "请输入账号", "請輸入帳號"},
    {"Please request a new code", "请重新获取验证码", "請重新取得驗證碼"},
    {"Please wait a minute before asking again", "请一分钟后再试", "請一分鐘後再試"},
    {"The password needs 6-18 characters with a letter and a digit", "密码须为6-18位，且包含字母和数字", "密碼須為6-18位，且包含字母和數字"},
    {"The sign-in could not be verified", "无法验证本次登录", "無法驗證本次登入"},
    {"The sign-in has expired; please start again", "登录已过期，请重新开始", "登入已過期，請重新開始"},
    {"The two passwords do not match", "前后密码输入不一致", "兩次輸入的密碼不一致"},
    {"The verification has expired; please verify again", "凭证已过期，请重新验证", "憑證已過期，請重新驗證"},
    {"This account is already registered", "该账号已注册", "該帳號已註冊"},
    {"This account is not registered", "该账号未注册", "該帳號未註冊"},
    {"Too many codes; please try again later", "验证码获取过于频繁，请稍后再试", "驗證碼取得過於頻繁，請稍後再試"},
    {"Too many wrong passwords; please try again in 15 minutes", "密码错误次数过多，请15分钟后再试", "密碼錯誤次數過多，請15分鐘後再試"},
    // Strategy outcomes: the Chinese forms open with the phrase the app highlights.
    {"Take-profit reached at %1: the %2 played out and the target was reached.", "触发止盈，价格%1：%2如期走出，已达目标价。",
     "觸發止盈，價格%1：%2如期走出，已達目標價。"},
    {"Stop-loss reached at %1: the %2 failed and the stop was reached.", "触发止损，价格%1：%2未能延续，已达止损价。",
     "觸發止損，價格%1：%2未能延續，已達止損價。"},
    // Notification settings.
    {"Price alerts", "价格提醒", "價格提醒"},
    {"Smart volatility alerts", "智能波动提醒", "智能波動提醒"},
    {"No push token given", "未提供推送令牌", "未提供推播權杖"},
    // Orders, positions and pending orders.
    {"Insufficient funds", "可用资金不足", "可用資金不足"},
    {"market closed", "休市中", "休市中"},
    {"Lots must be a multiple of %1", "交易数量须为%1的整数倍", "交易數量須為%1的整數倍"},
    {"Lots must lie between %1 and %2", "交易数量须在%1至%2之间", "交易數量須在%1至%2之間"},
    {"This leverage is not offered", "不支持该杠杆", "不支援該槓桿"},
    {"This voucher cannot be used for this order", "该抵金券不适用于此订单", "該抵金券不適用於此訂單"},
    {"No price for this instrument", "该产品暂无报价", "該產品暫無報價"},
    {"Enter a valid pending price", "请输入有效的挂单价", "請輸入有效的掛單價"},
    {"Please enter a valid price", "请输入有效的价格", "請輸入有效的價格"},
    {"The pending price must lie between half and twice the current price", "挂单价须在当前价格的一半至两倍之间",
     "掛單價須在當前價格的一半至兩倍之間"},
    {"The stop-loss must lie above the current price", "止损价须高于当前价格", "止損價須高於當前價格"},
    {"The stop-loss must lie below the current price", "止损价须低于当前价格", "止損價須低於當前價格"},
    {"The stop-loss must lie above the order price", "止损价须高于下单价格", "止損價須高於下單價格"},
    {"The stop-loss must lie below the order price", "止损价须低于下单价格", "止損價須低於下單價格"},
    {"The take-profit must lie above the current price", "止盈价须高于当前价格", "止盈價須高於當前價格"},
    {"The take-profit must lie below the current price", "止盈价须低于当前价格", "止盈價須低於當前價格"},
    {"The take-profit must lie above the order price", "止盈价须高于下单价格", "止盈價須高於下單價格"},
    {"The take-profit must lie below the order price", "止盈价须低于下单价格", "止盈價須低於下單價格"},
    {"The take-profit must not lie above the order price", "止盈价不得高于下单价格", "止盈價不得高於下單價格"},
    {"The take-profit must not lie below the order price", "止盈价不得低于下单价格", "止盈價不得低於下單價格"},
    {"The order does not exist", "订单不存在", "訂單不存在"},
    {"The order was not found", "未找到该订单", "未找到該訂單"},
    {"The order is not open", "该订单已不在持仓中", "該訂單已不在持倉中"},
    {"The order is not pending", "该订单已不是挂单", "該訂單已不是掛單"},
    {"Only a cancelled order can be deleted", "只能删除已撤销的订单", "只能刪除已撤銷的訂單"},
    {"Unknown account", "未知的账户", "未知的帳戶"},
    {"Unknown order type", "未知的订单类型", "未知的訂單類型"},
    {"Unknown instrument", "未知的产品", "未知的產品"},
    {"Unknown instrument: %1", "未知的产品：%1", "未知的產品：%1"},
    {"Instrument not found", "未找到该产品", "未找到該產品"},
    {"Strategy not found", "未找到该策略", "未找到該策略"},
    {"No market watch on this instrument", "该产品未设置盯盘提醒", "該產品未設定盯盤提醒"},
    {"Unknown alert: %1", "未知的提醒：%1", "未知的提醒：%1"},
    {"Simulated failure", "模拟的失败", "模擬的失敗"},
    // Push banners of price alerts and market watches.
    {"Price alert: %1", "价格提醒：%1", "價格提醒：%1"},
    {"Market watch: %1", "盯盘提醒：%1", "盯盤提醒：%1"},
    {"The buy price has risen to %1 (now %2).", "买入价已涨至%1（现价%2）。", "買入價已漲至%1（現價%2）。"},
    {"The buy price has fallen to %1 (now %2).", "买入价已跌至%1（现价%2）。", "買入價已跌至%1（現價%2）。"},
    {"The sell price has risen to %1 (now %2).", "卖出价已涨至%1（现价%2）。", "賣出價已漲至%1（現價%2）。"},
    {"The sell price has fallen to %1 (now %2).", "卖出价已跌至%1（现价%2）。", "賣出價已跌至%1（現價%2）。"},
    {"The buy price moved more than 1% within 5 minutes (now %1).", "买入价5分钟内涨跌幅超过1%（现价%1）。",
     "買入價5分鐘內漲跌幅超過1%（現價%1）。"},
    {"The sell price moved more than 1% within 5 minutes (now %1).", "卖出价5分钟内涨跌幅超过1%（现价%1）。",
     "賣出價5分鐘內漲跌幅超過1%（現價%1）。"},
    {"The buy price broke its 48-hour range (now %1).", "买入价突破48小时内的最高价或最低价（现价%1）。",
     "買入價突破48小時內的最高價或最低價（現價%1）。"},
    {"The sell price broke its 48-hour range (now %1).", "卖出价突破48小时内的最高价或最低价（现价%1）。",
     "賣出價突破48小時內的最高價或最低價（現價%1）。"},
};

// Takes a percent sign directly followed by one digit from 1 to 9, so the "1% within" of a
// sentence is no marker.
const QRegularExpression& placeholderPattern() {
    static const QRegularExpression pattern(QStringLiteral("%([1-9])"));
    return pattern;
}

struct CompiledTranslation {
    QRegularExpression english;  // anchored, one group per marker in marker order
    QList<int> markers;          // the marker number of each group
    // Points into kSimTranslations, which lives as long as the program.
    const SimTranslation* texts;
};

// Compiled once, on the first call, and shared from then on.
const std::vector<CompiledTranslation>& compiledTranslations() {
    static const std::vector<CompiledTranslation> compiled = [] {
        std::vector<CompiledTranslation> list;
        // By reference, since the list keeps the address of t; the address of a loop copy would
        // dangle.
        for (const SimTranslation& t : kSimTranslations) {
            const QString english = QString::fromUtf8(t.english);
            QString pattern = QStringLiteral("^");
            QList<int> markers;
            qsizetype from = 0;
            for (const QRegularExpressionMatch& m : placeholderPattern().globalMatch(english)) {
                // The fixed text is escaped because it holds characters such as "." and "(" that
                // have a meaning in patterns. From "Lots must lie between 0.01 and 50" the two
                // groups catch 0.01 and 50. A group needs at least one character, so a sentence
                // with an empty value does not match.
                pattern += QRegularExpression::escape(english.mid(from, m.capturedStart() - from)) + QStringLiteral("(.+?)");
                // Groups are numbered by their place in the English text, while the Chinese form
                // may order its markers differently; the marker number joins the two.
                markers.append(m.captured(1).toInt());
                from = m.capturedEnd();
            }
            // The end anchor keeps "Unknown instrument" from matching "Unknown instrument: X", and
            // makes a lazy last group run to the end of the sentence.
            pattern += QRegularExpression::escape(english.mid(from)) + QStringLiteral("$");
            list.push_back({QRegularExpression(pattern), markers, &t});
        }
        return list;
    }();
    return compiled;
}

// `format` with each %N replaced by the value of marker N, in one pass (values may hold "%").
QString filled(const QString& format, const QHash<int, QString>& values) {
    QString out;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& m : placeholderPattern().globalMatch(format)) {
        // Inserted values are not scanned again: a value "A%2" stays as it is, where replacing
        // marker after marker would fill its %2. A marker without a value becomes empty text.
        out += format.mid(from, m.capturedStart() - from) + values.value(m.captured(1).toInt());
        from = m.capturedEnd();
    }
    return out + format.mid(from);
}

} // namespace

QString simTextLanguage(const QString& header) {
    const QString code = header.trimmed();
    // Must come before the plain "zh" test, which "zh-Hant" would pass as well. Only the start
    // counts: "zh-Hant-HK" is Traditional, while "zh-TW" falls to Simplified.
    if (code.startsWith(QLatin1String("zh-Hant"), Qt::CaseInsensitive)) return QStringLiteral("zh-Hant");
    if (code.startsWith(QLatin1String("zh"), Qt::CaseInsensitive)) return QStringLiteral("zh-Hans");
    return QStringLiteral("en");
}

QString simText(const QString& english, const QString& language) {
    // Takes a raw header value or an already reduced code, as reducing twice changes nothing.
    const QString code = simTextLanguage(language);
    if (code == QLatin1String("en") || english.isEmpty()) return english;
    for (const CompiledTranslation& t : compiledTranslations()) {
        const QRegularExpressionMatch match = t.english.match(english);
        if (!match.hasMatch()) continue;
        QHash<int, QString> values;
        // Group 0 is the whole sentence, so the values start at group 1: "Price alert: Gold" gives
        // marker 1 the value Gold.
        for (qsizetype i = 0; i < t.markers.size(); ++i) values.insert(t.markers[i], match.captured(int(i) + 1));
        return filled(QString::fromUtf8(code == QLatin1String("zh-Hant") ? t.texts->traditional : t.texts->simplified), values);
    }
    return english;
}

SimReply simLocalizedFailure(const SimReply& reply, const QString& language) {
    // Replies below status 400, and all replies for English, keep their body byte for byte.
    if (reply.status < 400 || simTextLanguage(language) == QLatin1String("en")) return reply;
    // A body that is not a JSON object parses to an empty one, so its message is empty and the
    // reply goes back as it came.
    QJsonObject envelope = QJsonDocument::fromJson(reply.body).object();
    const QString message = envelope.value(QStringLiteral("message")).toString();
    if (message.isEmpty()) return reply;
    envelope.insert(QStringLiteral("message"), simText(message, language));
    SimReply localized = reply;
    // Written anew from the parsed object: the other fields survive, the original spacing does
    // not.
    localized.body = QJsonDocument(envelope).toJson(QJsonDocument::Compact);
    return localized;
}
