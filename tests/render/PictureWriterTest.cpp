/*
 * Renders the start-up frame's moment diagram in each format and reads the bytes back with an
 * independent reader: QImage for PNG, QXmlStreamReader for SVG and the poppler tools for PDF.
 * StartUpDiagram supplies the drawing as a callable, which RenderPicture turns into bytes in
 * memory and SavePicture into a file. The last tests cover the choice of format by file name, and
 * what stays on disk when a save is refused.
 */
#include "render/PictureWriter.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <cstdio>
#include <string>
#include <vector>

#include "diagrams/Diagram.h"
#include "diagrams/HandTables.h"
#include "runtime/Errors.h"

namespace kivrel {
namespace {

using testing_support::PortalMoments;
using testing_support::StartUpFrame;

// The start-up frame's moments by the portal method, drawn whole.
Drawing StartUpDiagram() {
    DiagramInput input;
    input.frame = StartUpFrame();
    input.first = PortalMoments(input.frame);
    // The input is captured by value, so the drawing stays valid after this function has returned
    // and its locals are gone.
    return [input](VectorCanvas& canvas, double width, double height) {
        DrawDiagram(canvas, input, width, height);
    };
}

// Four column lines of five storeys and three bays of five beams: 20 + 15 = 35 members, each with
// one diagram.
constexpr int kMembers = 4 * 5 + 3 * 5;

// Two lower-case digits a channel, the spelling the fill attributes are compared with; {255, 0,
// 16} gives "#ff0010".
QString Hex(Color c) {
    return QString::asprintf("#%02x%02x%02x", c.red, c.green, c.blue);
}

TEST(PictureWriter, PngHasTheAskedSize) {
    const std::string bytes = RenderPicture(PictureFormat::Png, 640, 700, StartUpDiagram(), "t");
    QImage image;
    // Naming the format makes Qt decode the bytes as PNG only. The assertion stops the test here,
    // before pixels are read from a null image.
    ASSERT_TRUE(
        image.loadFromData(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())), "PNG"));
    EXPECT_EQ(image.size(), QSize(640, 700));
    // qRgb has full alpha, so a transparent background would fail here as well as a coloured one.
    EXPECT_EQ(image.pixel(2, 2), qRgb(255, 255, 255));
    // The frame's first column line is there, in its ink.
    const DiagramLayout layout = ComputeDiagramLayout(StartUpFrame(), 640, 700);
    const int x = static_cast<int>(layout.X[0]);
    // Halfway between two neighbouring levels, so that the sample falls on the column and not on a
    // joint.
    const int y = static_cast<int>((layout.Y[0] + layout.Y[1]) / 2);
    const QRgb frame = qRgb(kFrameInk.red, kFrameInk.green, kFrameInk.blue);
    // The layout gives fractions and the cast cuts them off, so the line may show in the pixel at
    // x or in the one to its left.
    EXPECT_TRUE(image.pixel(x, y) == frame || image.pixel(x - 1, y) == frame);
}

// QSvgGenerator keeps the fill of a group on its <g>: the diagrams are the
// paths filled in the first method's tint.
TEST(PictureWriter, SvgParsesWithOnePathPerMemberDiagram) {
    const std::string bytes =
        RenderPicture(PictureFormat::Svg, 800, 900, StartUpDiagram(), "Bending moment");
    QXmlStreamReader xml(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    // A stack of the fills of the open groups. A group without a fill pushes an empty string, so
    // that each end of a group has an entry to take off and the innermost group is at the back.
    std::vector<QString> fills;
    int diagrams = 0, texts = 0;
    bool titled = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QString name = xml.name().toString();
            if (name == "g")
                fills.push_back(xml.attributes().value("fill").toString());
            else if (name == "path" && !fills.empty() && fills.back() == Hex(kFirstMethodTint))
                ++diagrams;
            else if (name == "text")
                ++texts;
            else if (name == "title")
                titled = xml.readElementText() == "Bending moment";
        } else if (xml.isEndElement() && xml.name().toString() == "g") {
            fills.pop_back();
        }
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // Exactly 35: a member drawn twice or left out changes the count.
    EXPECT_EQ(diagrams, kMembers);
    // At least 71 text elements, more than two a member; values turned into outlines would be
    // paths and not counted.
    EXPECT_GT(texts, 2 * kMembers);  // the values stay text
    EXPECT_TRUE(titled);
}

TEST(PictureWriter, PdfIsOnePageOfTheDrawingsSize) {
    const std::string bytes = RenderPicture(PictureFormat::Pdf, 800, 600, StartUpDiagram(), "t");
    ASSERT_GE(bytes.size(), 5u);
    EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
    const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    // The checks above need no tools; those below do, and are skipped where either program is
    // absent.
    if (pdfinfo.isEmpty() || pdftotext.isEmpty())
        GTEST_SKIP() << "poppler-utils is not installed";
    QTemporaryDir dir;
    const QString path = dir.filePath("d.pdf");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    // Closing flushes what QFile still buffers; the programs started next open the file by its
    // path and must find it whole.
    file.close();
    QProcess info;
    info.start(pdfinfo, {path});
    ASSERT_TRUE(info.waitForFinished());
    const QString infoText = QString::fromUtf8(info.readAllStandardOutput());
    // The newline in the pattern keeps a count such as 12 from passing for 1.
    EXPECT_TRUE(infoText.contains(QRegularExpression("Pages: +1\n"))) << infoText.toStdString();
    // 800 by 600 units at 96 dpi are 600 by 450 points.
    EXPECT_TRUE(infoText.contains(QRegularExpression("Page size: +600 x 450 pts")))
        << infoText.toStdString();
    QProcess text;
    // The dash sends the text to standard output instead of a file.
    text.start(pdftotext, {path, "-"});
    ASSERT_TRUE(text.waitForFinished());
    const QString words = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(words.contains("Portal method"));
    EXPECT_TRUE(words.contains("2500"));
}

TEST(PictureWriter, FormatComesFromTheExtensionInAnyCase) {
    EXPECT_EQ(PictureFormatOf("a/b.png"), PictureFormat::Png);
    EXPECT_EQ(PictureFormatOf("B.SVG"), PictureFormat::Svg);
    EXPECT_EQ(PictureFormatOf("c.Pdf"), PictureFormat::Pdf);
    // An unknown extension, a name without a dot, a dot that belongs to the folder only, and a dot
    // with nothing after it. Each must throw, and the message must quote the name as given.
    for (const char* name : {"d.bmp", "png", "dir.png/file", "e."}) {
        try {
            PictureFormatOf(name);
            ADD_FAILURE() << name;
        } catch (const PictureFormatError& e) {
            EXPECT_EQ(std::string(e.what()),
                      std::string("Cannot tell the picture format of \"") + name +
                          "\": the name must end in .png, .svg, .pdf or .dxf");
        }
    }
}

TEST(PictureWriter, SavesThroughTheSafeSave) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("m.svg").toStdString();
    SavePicture(path, 400, 300, StartUpDiagram(), "t");
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("<?xml"));
    // A folder in the way: the result file's message, and the folder is left alone.
    const std::string folder = dir.filePath("taken.png").toStdString();
    // The folder's name ends in .png, so the format is accepted and the refusal comes from
    // creating the file.
    ASSERT_TRUE(QDir().mkdir(QString::fromStdString(folder)));
    try {
        SavePicture(folder, 400, 300, StartUpDiagram(), "t");
        ADD_FAILURE() << "saved over a folder";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot create file \"" + folder + "\". Is a directory");
    }
    EXPECT_TRUE(QDir(QString::fromStdString(folder)).exists());
    // An unknown format writes nothing.
    const std::string bmp = dir.filePath("m.bmp").toStdString();
    EXPECT_THROW(SavePicture(bmp, 400, 300, StartUpDiagram(), "t"), PictureFormatError);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(bmp)));
}

}  // namespace
}  // namespace kivrel
