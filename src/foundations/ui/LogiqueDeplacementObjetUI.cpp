/*
 * Pointer events move the panel through the two functions given at construction, while a per-frame
 * callback handles timing. The first frame records the layout position and then restores a saved
 * one; later frames watch for a long press without a drag. A release and a return to the layout
 * position both write the preferences.
 */
#include "LogiqueDeplacementObjetUI.h"

#include "BoucleFrame.h"
#include "Horloge.h"
#include "Preferences.h"

LogiqueDeplacementObjetUI::LogiqueDeplacementObjetUI(const std::string& nomPanneau, std::function<Point()> lire,
                                                     std::function<void(Point)> ecrire)
    : saveKeyX_(PrefixeX + nomPanneau), saveKeyY_(PrefixeY + nomPanneau), lire_(std::move(lire)),
      ecrire_(std::move(ecrire))
{
    rappelFrame_ = BoucleFrame::AjouterParFrame([this] { Frame(); });
}

LogiqueDeplacementObjetUI::~LogiqueDeplacementObjetUI() { BoucleFrame::Retirer(rappelFrame_); }

void LogiqueDeplacementObjetUI::PointeurBas(Point pointeur)
{
    isOnPointerDown_ = true;
    pointerDownTime_ = Horloge::Temps();
    Point p = lire_();
    // Keeping the offset from pointer to panel stops the panel jumping under the pointer: with the
    // panel at x 100 and a press at 130 it is −30, so a drag to 150 puts the panel at 120.
    decalage_ = {p.x - pointeur.x, p.y - pointeur.y};
}

void LogiqueDeplacementObjetUI::Glisser(Point pointeur)
{
    pointerDownTime_ = Horloge::Temps();
    isDragging_ = true;
    ecrire_({pointeur.x + decalage_.x, pointeur.y + decalage_.y});
}

void LogiqueDeplacementObjetUI::PointeurHaut()
{
    isDragging_ = false;
    isOnPointerDown_ = false;
    pointerDownTime_ = 0.0;
    Sauver(lire_());
}

void LogiqueDeplacementObjetUI::Sauver(Point p)
{
    Preferences::DefinirFloat(saveKeyX_, float(p.x));
    Preferences::DefinirFloat(saveKeyY_, float(p.y));
    Preferences::Sauver();
}

void LogiqueDeplacementObjetUI::Frame()
{
    if (!premiereFrameFaite_)
    {
        premiereFrameFaite_ = true;
        // Read before the restore below, since a long press goes back to the layout position and
        // not to the saved one.
        initialPosition_ = lire_();
        if (Preferences::Existe(saveKeyX_) && Preferences::Existe(saveKeyY_))
            ecrire_({Preferences::LireFloat(saveKeyX_), Preferences::LireFloat(saveKeyY_)});
        return;
    }
    if (!isDragging_ && isOnPointerDown_ && Horloge::Temps() - pointerDownTime_ >= DureeRetour)
    {
        ecrire_(initialPosition_);
        Sauver(initialPosition_);
    }
}
