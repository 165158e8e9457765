#include "Holders.h"
#include "Artwork.h"
#include "ScreenPlacement.h"
#include "ScreenRegistry.h"
#include "SharedState.h"
#include "backforpics.h"
#include "checkpics.h"
#include "comppics.h"
#include "darkpics.h"
#include "uepics.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QLabel>
#include <QPainter>

namespace {

// Shown in place of a picture that does not exist, so that a misspelt name
// is seen at once instead of leaving an empty control.
QPixmap placeholder() {
    static QPixmap* pm = nullptr;
    if (!pm) {
        pm = new QPixmap(64, 64);
        pm->fill(QColor(255, 0, 255));
        QPainter p(pm);
        p.setPen(QPen(Qt::black, 4));
        p.drawLine(0, 0, 63, 63);
        p.drawLine(63, 0, 0, 63);
        qAddPostRoutine([] {
            delete pm;
            pm = nullptr;
        });
    }
    return *pm;
}

// Loads a holder unless it is loaded. Reading a picture from a holder that is
// not loaded loads it too; its flag follows, so the loaders see it as loaded.
template <class T> T* load(bool& flag) {
    T* h = Screens::get<T>();
    flag = true;
    return h;
}

template <class T> void release(bool& flag) {
    if (T* h = Screens::existing<T>()) Screens::destroy(h);
    flag = false;
}

}   // namespace

QPixmap holderPicture(const QString& holder, const QString& name) { return holderPicture(holder, name, QSize()); }

QPixmap holderPicture(const QString& holder, const QString& name, const QSize& box) {
    QPixmap pm;
    // The main menu and the backdrop are real screens made elsewhere; their
    // pictures are read without creating them.
    // The other holders are created (loaded) first, as their flags say.
    bool known = true;
    if (holder == QLatin1String("Intro") || holder == QLatin1String("Introback")) {}
    else if (holder == QLatin1String("darkpics")) load<darkpics>(S.Darkpicsloaded);
    else if (holder == QLatin1String("checkpics")) load<checkpics>(S.Checkpicsloaded);
    else if (holder == QLatin1String("uepics")) load<uepics>(S.Uepicsloaded);
    else if (holder == QLatin1String("backforpics")) load<backforpics>(S.Backpicsloaded);
    else if (holder == QLatin1String("comppics")) load<comppics>(S.Comppicsloaded);
    else known = false;
    if (known) pm = box.isValid() ? Artwork::picture(holder, name, box) : Artwork::picture(holder, name);
    if (pm.isNull()) {
        qWarning().noquote() << "holderPicture: no picture" << name << "in holder" << holder;
        return placeholder();
    }
    return pm;
}

namespace {

// Hidden by the screen itself, not only because the screen is not shown yet.
bool hiddenForNow(const QWidget* w) { return w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide); }

// Lives as a child of its label and picks the picture again on each resize.
class PictureFollower : public QObject {
public:
    PictureFollower(QLabel* label, const QString& holder, const QString& name)
        : QObject(label), holder_(holder), name_(name) {
        setObjectName(QStringLiteral("holderPictureFollower"));
        label->installEventFilter(this);
    }
    void pick(QLabel* label) const {
        const QPixmap pm = holderPicture(holder_, name_, label->size() * label->devicePixelRatioF());
        if (pm.cacheKey() != label->pixmap().cacheKey()) label->setPixmap(pm);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::Resize && e->type() != QEvent::Show) return false;
        // A label being destroyed is a label no more.
        auto* label = qobject_cast<QLabel*>(watched);
        if (label && (e->type() == QEvent::Show || !hiddenForNow(label))) pick(label);
        return false;
    }

private:
    QString holder_, name_;
};

} // namespace

void prefetchPictures(const QString& holder, const QStringList& names) {
    const QSize size = ScreenPlacement::fullSize();
    const bool large = size.width() > 640 || size.height() > 480;
    for (const QString& name : names) Artwork::prefetch(holder, name, large);
}

void setHolderPicture(QLabel* label, const QString& holder, const QString& name) {
    if (!label) return;
    // A label given another picture drops the one that followed it before.
    delete label->findChild<QObject*>(QStringLiteral("holderPictureFollower"), Qt::FindDirectChildrenOnly);
    if (name.isEmpty()) {
        label->clear();
        return;
    }
    auto* follower = new PictureFollower(label, holder, name);
    // A label hidden for now (a balloon, a mark) reads its picture when it is
    // first shown.
    if (hiddenForNow(label)) label->clear();
    else follower->pick(label);
}

void Loaddarkpics() { load<darkpics>(S.Darkpicsloaded); }

void Loadsounds() {
    if (S.Soundsloaded) return;
    // The sound screen is created by its registered name when the program has one.
    if (Screens::hasFactory(QStringLiteral("sounds"))) Screens::get(QStringLiteral("sounds"));
    S.Soundsloaded = true;
}

void Loadbackforpics() { load<backforpics>(S.Backpicsloaded); }

void Loadcheckpics() {
    release<comppics>(S.Comppicsloaded);
    load<checkpics>(S.Checkpicsloaded);
}

void Loaduepics() {
    release<comppics>(S.Comppicsloaded);
    load<backforpics>(S.Backpicsloaded);
    load<uepics>(S.Uepicsloaded);
}

void Loadwritingpics() {
    release<checkpics>(S.Checkpicsloaded);
    release<uepics>(S.Uepicsloaded);
    load<backforpics>(S.Backpicsloaded);
    load<comppics>(S.Comppicsloaded);
}
