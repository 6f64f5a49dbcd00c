#include "platform/ScreenFit.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QShowEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {
// What Qt itself reckons a frame to be before a window manager has put one on.
const QMargins kGuessedFrame(5, 35, 5, 5);

bool isFramed(const QWindow* w) {
    const Qt::WindowType type = w->type();
    return type == Qt::Window || type == Qt::Dialog;
}

QMargins frameOf(const QWidget* window) {
    const QWindow* own = window->windowHandle();
    if (own && !own->frameMargins().isNull()) return own->frameMargins();
    // Before its first mapping a window's frame is not known yet; the program's other windows
    // have the same decoration (none at all without a window manager).
    bool seen = false;
    QMargins widest;
    for (const QWindow* other : QGuiApplication::topLevelWindows()) {
        if (other == own || !other->isVisible() || !isFramed(other)) continue;
        seen = true;
        const QMargins m = other->frameMargins();
        widest = QMargins(std::max(widest.left(), m.left()), std::max(widest.top(), m.top()),
                          std::max(widest.right(), m.right()), std::max(widest.bottom(), m.bottom()));
    }
    return seen ? widest : kGuessedFrame;
}

// The least height at which the layout shows every wrapped text whole at this width.
int textHeight(const QWidget* window, int width) {
    const QLayout* layout = window->layout();
    return layout && layout->hasHeightForWidth() ? layout->totalMinimumHeightForWidth(width) : 0;
}

// Keeps a value inside [low, high], low winning when they cross.
int bounded(int v, int low, int high) { return std::max(low, std::min(v, high)); }

QSize fittedSize(const QWidget* window, QSize minimum, const QRect& area, const QMargins& frame) {
    const QSize room = area.size().shrunkBy(frame);
    const QSize least = window->minimumSize().expandedTo(minimum);
    const QSize most = window->maximumSize();

    int width = bounded(std::min(window->width(), room.width()), least.width(), most.width());
    // Wrapped texts take fewer lines in a wider window.
    if (textHeight(window, width) > room.height()) {
        for (int wider = width + 8; wider <= std::min(room.width(), most.width()); wider += 8) {
            if (textHeight(window, wider) <= room.height()) {
                width = wider;
                break;
            }
        }
    }
    const int wanted = std::max(window->height(), textHeight(window, width));
    return {width, bounded(std::min(wanted, room.height()), least.height(), most.height())};
}

// A window's position is its frame's; one larger than the area keeps its caption and left edge on it.
QPoint fittedPlace(const QWidget* window, const QRect& area, const QMargins& frame) {
    const QRect outer(window->pos(), window->size().grownBy(frame));
    const int left = outer.width() > area.width()
                         ? area.left()
                         : bounded(outer.left(), area.left(), area.right() + 1 - outer.width());
    const int top = outer.height() > area.height()
                        ? area.top()
                        : bounded(outer.top(), area.top(), area.bottom() + 1 - outer.height());
    return {left, top};
}

// Two steps of the first showing: the size before the window places itself (a dialog centres
// over its owner, a main window is left to the window manager), the place after that, still
// before the window is mapped.
class FirstShowFit : public QObject {
public:
    FirstShowFit(QWidget* window, QSize minimum) : QObject(window), window_(window), minimum_(minimum) {
        window->installEventFilter(this);
    }
    void setMinimum(QSize minimum) { minimum_ = minimum; }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show) return false;
        if (watched == window_) {
            window_->removeEventFilter(this);
            // A maximised or full-screen window is the screen's size already.
            const QScreen* screen = window_->screen();
            if (!screen || (window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
                deleteLater();
                return false;
            }
            const QSize size = fittedSize(window_, minimum_, screen->availableGeometry(), frameOf(window_));
            if (size != window_->size()) window_->resize(size);
            if (QWindow* handle = window_->windowHandle()) {
                handle_ = handle;
                handle->installEventFilter(this);
            }
        } else if (watched == handle_) {
            handle_->removeEventFilter(this);
            if (const QScreen* screen = window_->screen()) {
                const QPoint place = fittedPlace(window_, screen->availableGeometry(), frameOf(window_));
                if (place != window_->pos()) window_->move(place);
            }
            deleteLater();
        }
        return false;
    }

private:
    QWidget* window_;
    QWindow* handle_ = nullptr;
    QSize minimum_;
};
} // namespace

void FitOnFirstShow(QWidget* window, QSize minimum) {
    if (!window) return;
    for (QObject* child : window->children()) {
        if (auto* f = dynamic_cast<FirstShowFit*>(child)) {
            f->setMinimum(minimum);
            return;
        }
    }
    new FirstShowFit(window, minimum);
}
