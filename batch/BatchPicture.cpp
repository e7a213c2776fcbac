#include "batch/BatchPicture.h"

#include <QGuiApplication>
#include <optional>

#include "diagrams/DiagramSession.h"
#include "methods/Methods.h"
#include "model/Analysis.h"
#include "render/PictureWriter.h"

namespace kivrel {
namespace {

// Qt's notes on its own set-up (a missing runtime folder, say) are no
// business of a batch run's standard error; its errors still are.
void QuietNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        qt_message_output(type, context, message);
}

// Qt measures and draws text only while an application object exists.
class GuiSession {
public:
    GuiSession() {
        if (QCoreApplication::instance() != nullptr)
            return;
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        previous_ = qInstallMessageHandler(QuietNotes);
        app_.emplace(argc_, argv_);
    }
    ~GuiSession() {
        if (!app_)
            return;
        app_.reset();
        qInstallMessageHandler(previous_);
    }
    GuiSession(const GuiSession&) = delete;
    GuiSession& operator=(const GuiSession&) = delete;

private:
    QtMessageHandler previous_ = nullptr;
    int argc_ = 1;
    char name_[16] = "kivrel-batch";
    char* argv_[2] = {name_, nullptr};
    std::optional<QGuiApplication> app_;
};

}  // namespace

void WriteBatchPicture(const FrameInput& input, const PictureRequest& request,
                       char decimalSeparator) {
    FrameModel analysed = input.frame;
    RunAnalysis(analysed);
    DiagramSession session(analysed, input.properties);
    session.SetQuantity(request.quantity);
    session.SetMethod(request.method);
    session.SetCompare(request.compareWith);
    for (const std::optional<Method> method :
         {std::optional(session.ShownMethod()), session.ComparedMethod()})
        if (method && !session.Outcome(*method).result)
            throw MethodError(session.Outcome(*method).error);
    const DiagramInput diagram = session.Input(decimalSeparator);
    const int height = DiagramPictureHeight(analysed, request.width);
    GuiSession gui;
    SavePicture(
        request.path, request.width, height,
        [&diagram](VectorCanvas& canvas, double width, double height) {
            DrawDiagram(canvas, diagram, width, height);
        },
        "KIVREL " + std::string(QuantityName(request.quantity)) + " diagram");
}

}  // namespace kivrel
