/*
 * Asks for each font weight and style the app uses and checks the resolved font while a message
 * handler collects whatever Qt logs.
 */
#include "base/text/AppFont.h"

#include <QFontInfo>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// A Qt message handler is a plain function and cannot capture, so the test's list is reached
// through this pointer. It is valid only while the handler is installed.
QStringList* messages = nullptr;
void record(QtMsgType, const QMessageLogContext&, const QString& text) { messages->append(text); }

} // namespace

// The face names the screens ask for are drawn with the installed stand-in family at their weight,
// without a console line about a missing font.
TEST(AppFont, EveryFaceNameMapsToTheInstalledStandInWithoutAWarning) {
    QStringList lines;
    messages = &lines;
    const QtMessageHandler previous = qInstallMessageHandler(record);
    const AppFontWeight weights[] = {kit::FontWeight::Light,    kit::FontWeight::Regular, kit::FontWeight::Medium,
                                     kit::FontWeight::Semibold, kit::FontWeight::Bold,    kit::FontWeight::Heavy,
                                     italic,                    semiboldItalic};
    for (const AppFontWeight& weight : weights) {
        const QFont font = appFont(14, weight);
        const std::string name = appFontName(weight).toStdString();
        // QFontInfo tells the family really used after matching; QFont would only repeat the one
        // asked for.
        EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Noto Sans")) << name;
        EXPECT_EQ(font.weight(), kit::systemFont(14, weight.weight).weight()) << name;
        EXPECT_EQ(font.italic(), weight.italic) << name;
        EXPECT_DOUBLE_EQ(kit::fontSize(font), 14) << name;
    }
    // Restored before the checks on the list, so later messages go to the usual handler again.
    qInstallMessageHandler(previous);
    messages = nullptr;
    EXPECT_TRUE(lines.isEmpty()) << lines.join('\n').toStdString();
}
