#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <sstream>
#include <string>
#include <vector>

namespace kivrel::testing_support {

// What poppler's tools read from a PDF, for tests that check a written
// report as a reader would see it.
struct PdfReading {
    std::vector<std::string> pages;  // pdftotext -layout, one text a page
    int pageCount = 0;               // as pdfinfo counts them
    std::string info;                // pdfinfo's report
    std::string fonts;               // pdffonts' table
};

inline std::string RunTool(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return "";
    return process.readAllStandardOutput().toStdString();
}

inline PdfReading ReadPdf(const QByteArray& bytes) {
    PdfReading reading;
    QTemporaryDir dir;
    const QString path = dir.filePath("report.pdf");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return reading;
    file.close();
    const std::string text = RunTool("pdftotext", {"-layout", "-enc", "UTF-8", path, "-"});
    std::string page;
    for (char c : text) {
        if (c == '\f') {
            reading.pages.push_back(page);
            page.clear();
        } else {
            page += c;
        }
    }
    if (!page.empty())
        reading.pages.push_back(page);
    reading.info = RunTool("pdfinfo", {path});
    reading.fonts = RunTool("pdffonts", {path});
    std::istringstream lines(reading.info);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("Pages:", 0) == 0)
            reading.pageCount = std::stoi(line.substr(6));
    return reading;
}

// The words of every line of a text, blanks being the separators.
inline std::vector<std::vector<std::string>> Words(const std::string& text) {
    std::vector<std::vector<std::string>> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::vector<std::string> row;
        for (std::string word; words >> word;)
            row.push_back(word);
        lines.push_back(std::move(row));
    }
    return lines;
}

}  // namespace kivrel::testing_support
