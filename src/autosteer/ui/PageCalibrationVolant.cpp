/*
 * Gives QML the calibration, guidance settings and release force panels of the main
 * EnsembleVolant. Reads go straight to its fields and user actions straight to its methods; the
 * page keeps no copy of the values. Brancher puts the page's callbacks on the ensemble so that
 * changes made there come back as etatChanged. As the ensemble may be missing, each access tests
 * for it.
 */
#include "PageCalibrationVolant.h"

#include "BoucleFrame.h"
#include "Calibration.h"
#include "EnsembleVolant.h"
#include "MessageAlerte.h"

namespace
{
EnsembleVolant* E()
{
    return EnsembleVolant::Principal();
}
QString Q(const std::string& s)
{
    return QString::fromStdString(s);
}
} // namespace

PageCalibrationVolant::PageCalibrationVolant(QObject* parent) : QObject(parent)
{
    rappel_ = BoucleFrame::AjouterApresDessin(
        [this]
        {
            // The calibration advances only while its panel is shown. Hooking up here as well
            // catches an ensemble created after this page.
            if (calibrationAffichee_ && E())
            {
                Brancher();
                E()->calibration.ParFrame();
            }
        });
}

// Remembers which ensemble carries the callbacks, so repeated calls cost only a comparison and a
// different ensemble gets hooked in its turn.
void PageCalibrationVolant::Brancher()
{
    EnsembleVolant* e = E();
    if (!e || e == branche_)
        return;
    branche_ = e;
    e->calibration.alerte = [](const std::string& t, const std::string& x)
    { MessageAlerte().MessageAlerteSimple(t, x); };
    // These two callbacks hold this page and must be cleared when it goes; the alert above
    // captures nothing and can stay.
    e->calibration.surChangement = [this] { emit etatChanged(); };
    e->force.surChangement = [this] { emit etatChanged(); };
}

PageCalibrationVolant::~PageCalibrationVolant()
{
    BoucleFrame::Retirer(rappel_);
    // branche_ is only compared, never followed, since the ensemble it points to may already be
    // gone.
    if (EnsembleVolant* e = E(); e && e == branche_)
    {
        e->calibration.surChangement = nullptr;
        e->force.surChangement = nullptr;
    }
}

// The keys are the names finEdition expects back. Without an ensemble the map is empty.
QVariantMap PageCalibrationVolant::entrees() const
{
    const EnsembleVolant* e = E();
    if (!e)
        return {};
    const auto& c = e->calibration;
    return {{"inputAngleRoueMaxGauche", Q(c.inputAngleRoueMaxGauche)},
            {"inputAngleRoueMaxDroite", Q(c.inputAngleRoueMaxDroite)},
            {"inputAngleVolantMaxGauche", Q(c.inputAngleVolantMaxGauche)},
            {"inputAngleVolantMaxDroite", Q(c.inputAngleVolantMaxDroite)},
            {"inputAngleVolantCentre", Q(c.inputAngleVolantCentre)}};
}

QString PageCalibrationVolant::textAngleRoue() const
{
    return E() ? Q(E()->calibration.textAngleRoue) : QString();
}
QString PageCalibrationVolant::textAngleVolant() const
{
    return E() ? Q(E()->calibration.textAngleVolant) : QString();
}
QString PageCalibrationVolant::textInfoCalibrationMan() const
{
    return E() ? Q(E()->calibration.textInfoCalibrationMan) : QString();
}
bool PageCalibrationVolant::groupeCentreVisible() const
{
    return E() && E()->calibration.groupeCentreVisible;
}
bool PageCalibrationVolant::btnInitVolantVisible() const
{
    return E() && E()->calibration.btnInitVolantVisible;
}
double PageCalibrationVolant::rotationImageVolant() const
{
    return E() ? E()->calibration.rotationImageVolant : 0.0;
}
bool PageCalibrationVolant::groupeForceVisible() const
{
    return E() && E()->parametresGuidage.groupeForceVisible;
}
double PageCalibrationVolant::sliderForceDesengagement() const
{
    // Without an ensemble the slider rests at 14.
    return E() ? E()->force.sliderForceDesengagement : 14.0;
}
QString PageCalibrationVolant::textForceDesengagement() const
{
    return E() ? Q(E()->force.textForceDesengagement) : QString();
}

void PageCalibrationVolant::afficherCalibration()
{
    // Hooked up before showing, so that changes raised by Afficher already reach this page.
    Brancher();
    if (EnsembleVolant* e = E())
        e->calibration.Afficher();
    emit etatChanged();
}

void PageCalibrationVolant::finEdition(const QString& entree, const QString& texte)
{
    Brancher();
    EnsembleVolant* e = E();
    if (!e)
        return;
    auto& c = e->calibration;
    const std::string t = texte.toStdString();
    if (entree == QLatin1String("inputAngleRoueMaxGauche"))
        c.OnInputAngleRoueMaxGaucheChange(t);
    else if (entree == QLatin1String("inputAngleRoueMaxDroite"))
        c.OnInputAngleRoueMaxDroiteChange(t);
    else if (entree == QLatin1String("inputAngleVolantMaxGauche"))
        c.OnInputAngleVolantMaxGaucheChange(t);
    else if (entree == QLatin1String("inputAngleVolantMaxDroite"))
        c.OnInputAngleVolantMaxDroiteChange(t);
    else if (entree == QLatin1String("inputAngleVolantCentre"))
        c.OnInputVolantCentreChange(t);
    // Sent whatever became of the text, even for an unknown name, so the fields are read again and
    // show what the calibration holds.
    emit etatChanged();
}

void PageCalibrationVolant::initVolant()
{
    if (EnsembleVolant* e = E())
        e->calibration.OnClickBtnInitVolant();
}

// Opens the antenna calibration without needing the ensemble.
void PageCalibrationVolant::calibrationAntenne()
{
    Calibration::Ouvrir();
}

// Both parts are refreshed together, as the force group's visibility comes from parametresGuidage
// and its value from force.
void PageCalibrationVolant::afficherParametres()
{
    Brancher();
    if (EnsembleVolant* e = E())
    {
        e->parametresGuidage.Afficher();
        e->force.Afficher();
    }
    emit etatChanged();
}

// The value is handed on as it comes; the signal then makes QML read back the slider position and
// text that force holds.
void PageCalibrationVolant::sliderForce(double valeur)
{
    Brancher();
    if (EnsembleVolant* e = E())
        e->force.OnSliderValueChanged(valeur);
    emit etatChanged();
}
