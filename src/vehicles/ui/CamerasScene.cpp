/*
 * Gathers touches and mouse drags from a window and feeds them to the camera logic once per frame.
 * The event filter only updates the finger records; Frame turns them into a touch list, runs the
 * logic, refreshes the ground tiles around the viewer and signals a camera or menu state that has
 * changed. Window coordinates grow downwards and the logic's upwards, so y is flipped wherever a
 * point passes between them.
 */
#include "CamerasScene.h"

#include "BoucleFrame.h"
#include "Horloge.h"

#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTouchEvent>

namespace
{
constexpr int IdSouris = -1;

// Interface elements under a window point: every shown, enabled item that takes presses.
void Collecter(QQuickItem* item, const QPointF& point, std::vector<std::string>& noms)
{
    // A hidden or disabled item takes its whole subtree out of the search.
    if (!item || !item->isVisible() || !item->isEnabled())
        return;
    const auto enfants = item->childItems();
    // Children are visited before the parent's own tests, so they are found even outside its
    // bounds, and those of the 3D view still count.
    for (QQuickItem* enfant : enfants)
        Collecter(enfant, point, noms);
    // The 3D view takes presses for its own use: it is the ground, not an interface element.
    if (item->inherits("QQuick3DViewport"))
        return;
    if (item->acceptedMouseButtons() == Qt::NoButton && !item->acceptTouchEvents())
        return;
    if (item->contains(item->mapFromScene(point)) && !item->objectName().isEmpty())
        noms.push_back(item->objectName().toStdString());
}
} // namespace

CamerasScene::CamerasScene(QObject* parent) : QObject(parent)
{
    // The hooks are set before the constructor's first Frame, which already runs the camera logic.
    cameras_.joystickTenu = [this] { return joystickTenu_; };
    cameras_.elementsSous = [this](double x, double y) { return ElementsSous(x, y); };
    cameras_.objetTouche = [this](double x, double y) -> std::string {
        if (!objetTouche_.isCallable() || !fenetre_)
            return {};
        const QJSValue r = objetTouche_.call({x, fenetre_->height() - y});
        return r.isString() ? r.toString().toStdString() : std::string();
    };
    idFrame_ = BoucleFrame::AjouterParFrame([this] { Frame(); });
    Frame();
}

CamerasScene::~CamerasScene()
{
    // The frame callback captures this object, so it must be gone before the members are
    // destroyed.
    BoucleFrame::Retirer(idFrame_);
    if (fenetre_)
        fenetre_->removeEventFilter(this);
}

void CamerasScene::surveiller(QQuickWindow* fenetre)
{
    // Taken off the old window first, or its events would still add to the same finger records.
    if (fenetre_)
        fenetre_->removeEventFilter(this);
    fenetre_ = fenetre;
    if (!fenetre_)
        return;
    fenetre_->installEventFilter(this);
    // The pick function belongs to the window's engine: let go of it with the window.
    connect(fenetre_, &QObject::destroyed, this, [this] { objetTouche_ = QJSValue(); });
}

void CamerasScene::switchCam()
{
    cameras_.SwitchCam();
    emit changement();
}

void CamerasScene::recentrer()
{
    cameras_.OnClickRecentrage();
    emit changement();
    emit cameraChange();
}

void CamerasScene::afficherMenuBas(bool afficher)
{
    cameras_.AnimationStart(afficher);
    emit changement();
}

std::vector<std::string> CamerasScene::ElementsSous(double x, double y) const
{
    std::vector<std::string> noms;
    if (fenetre_)
        Collecter(fenetre_->contentItem(), QPointF(x, fenetre_->height() - y), noms);
    return noms;
}

void CamerasScene::Toucher(int id, const QPointF& position, bool presse, bool relache)
{
    auto it = doigts_.find(id);
    // A release only marks the finger. Frame removes it after passing it on, so a tap that begins
    // and ends between two frames still reaches the logic once.
    if (relache)
    {
        if (it != doigts_.end())
            it->second.relache = true;
        return;
    }
    // A move from an unknown finger also starts a record, as when the press came before the window
    // was watched.
    if (presse || it == doigts_.end())
    {
        doigts_[id] = Doigt{position, {}, true};
        return;
    }
    // Moves add up until the next frame: steps of 3 and 4 pixels arrive as one of 7.
    it->second.deplacement += position - it->second.position;
    it->second.position = position;
}

bool CamerasScene::eventFilter(QObject* objet, QEvent* e)
{
    switch (e->type())
    {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        // A cancelled touch releases all the points of the event, whatever their own state.
        for (const QEventPoint& p : static_cast<QTouchEvent*>(e)->points())
            Toucher(p.id(), p.scenePosition(), p.state() == QEventPoint::Pressed,
                    p.state() == QEventPoint::Released || e->type() == QEvent::TouchCancel);
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    {
        auto* m = static_cast<QMouseEvent*>(e);
        // Mice stand in for one finger; mouse events made from touches are already counted.
        if (m->source() != Qt::MouseEventNotSynthesized || (e->type() == QEvent::MouseMove && !m->buttons()))
            break;
        Toucher(IdSouris, m->scenePosition(), e->type() == QEvent::MouseButtonPress,
                e->type() == QEvent::MouseButtonRelease);
        break;
    }
    default:
        break;
    }
    // The base class returns false, so the events travel on to the interface.
    return QObject::eventFilter(objet, e);
}

void CamerasScene::Frame()
{
    std::vector<MultipleCameras::Toucher> touches;
    for (auto& [id, d] : doigts_)
    {
        // The logic counts y upwards, as screens are measured there.
        touches.push_back({id, d.position.x(), (fenetre_ ? fenetre_->height() : 0) - d.position.y(), d.deplacement.x(),
                           -d.deplacement.y(), d.debut});
        // Cleared once copied, so the start flag shows in one frame only and no movement is
        // counted twice.
        d.debut = false;
        d.deplacement = {};
    }
    std::erase_if(doigts_, [](const auto& e) { return e.second.relache; });
    cameras_.Frame(touches, Horloge::DeltaTemps(), Horloge::Temps());

    if (positionSpectateur)
    {
        const auto [x, z] = positionSpectateur();
        // The tile list is rebuilt only when the visible set is reported as changed, which spares
        // QML a new list each frame.
        if (terrain_.UpdateVisibleChunks(x, z))
        {
            tuiles_.clear();
            for (const auto& t : terrain_.Tuiles())
                tuiles_.append(QVariantMap{{"x", t.x}, {"z", t.z}, {"visible", t.visible}});
            emit tuilesChange();
        }
    }
    if (!(cameras_.Camera() == derniereCamera_))
    {
        derniereCamera_ = cameras_.Camera();
        emit cameraChange();
    }
    // The button text and three flags joined into one key: an ending of "101" means bottom menu
    // shown, recentring hidden, side menu shown. A new value shown in QML through this signal must
    // be added here.
    const std::string etat = std::string(cameras_.TexteBouton()) + (cameras_.MenuBasAffiche() ? "1" : "0") +
                             (cameras_.RecentrageVisible() ? "1" : "0") + (cameras_.MenuLatVisible() ? "1" : "0");
    if (etat != dernierEtat_)
    {
        dernierEtat_ = etat;
        emit changement();
    }
}
