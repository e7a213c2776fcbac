#include "forms/Startup.h"

#include <QCoreApplication>
#include <QEvent>

namespace kivrel {

// Watches every event of the application until the hidden windows exist.
class Windows::Builder : public QObject {
public:
    explicit Builder(Windows& windows) : windows_(windows) {
        QCoreApplication::instance()->installEventFilter(this);
    }

    ~Builder() override { QCoreApplication::instance()->removeEventFilter(this); }

    void Done() {
        done_ = true;
        QCoreApplication::instance()->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (done_)
            return false;
        if (IsInput(*event)) {
            // Before the event reaches its handler.
            windows_.BuildHiddenWindows();
        } else if (event->type() == QEvent::Paint && watched == windows_.main_.get() && !posted_) {
            // Low priority: after the rest of this paint and whatever it queued
            // (a failing drawing's report), so the window is on the screen first.
            posted_ = true;
            QCoreApplication::postEvent(this, new QEvent(BuildEvent()), Qt::LowEventPriority);
        }
        return false;
    }

    bool event(QEvent* event) override {
        if (event->type() != BuildEvent())
            return QObject::event(event);
        windows_.BuildHiddenWindows();
        return true;
    }

private:
    static QEvent::Type BuildEvent() {
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }

    // What the user does, as opposed to what the window system reports: the
    // pointer merely passing over a window counts as nothing.
    static bool IsInput(const QEvent& event) {
        switch (event.type()) {
            case QEvent::Enter:
            case QEvent::Leave:
            case QEvent::HoverEnter:
            case QEvent::HoverMove:
            case QEvent::HoverLeave:
            case QEvent::MouseMove:
                return false;
            case QEvent::DragEnter:
            case QEvent::DragMove:
            case QEvent::Drop:
            case QEvent::InputMethod:
            case QEvent::Shortcut:
                return true;
            default:
                return event.isInputEvent();
        }
    }

    Windows& windows_;
    bool posted_ = false;
    bool done_ = false;
};

Windows::Windows() {
    main_ = std::make_unique<TfrmMain>();
    frmMain = main_.get();
    builder_ = std::make_unique<Builder>(*this);
}

Windows::~Windows() {
    builder_.reset();
    frmAnalys = nullptr;
    frmGrid = nullptr;
    frmF = nullptr;
    frmMain = nullptr;
}

void Windows::BuildHiddenWindows() {
    if (forces_)
        return;
    builder_->Done();  // building them raises events of its own
    forces_ = std::make_unique<TfrmF>();
    frmF = forces_.get();
    spacing_ = std::make_unique<TfrmGrid>();
    frmGrid = spacing_.get();
    output_ = std::make_unique<TfrmAnalys>();
    frmAnalys = output_.get();
}

}  // namespace kivrel
