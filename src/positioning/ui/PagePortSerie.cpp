/*
 * Keeps a copy of the serial page's view for QML and replaces it, with one signal, when the live
 * view differs. Most actions go through ACTION, which does nothing without a page and refreshes
 * after the call. The antenna settings also use static functions of CanvasParamAntenne.
 */
#include "PagePortSerie.h"

#include "BoucleFrame.h"
#include "CanvasParamAntenne.h"

PagePortSerie::PagePortSerie(QObject* parent) : QObject(parent)
{
    if (!CanvasPortSerie::Instance())
    {
        // Standalone, the page is its own serial source.
        propre_ = std::make_unique<CanvasPortSerie>();
        propre_->Activer();
    }
    // Page() cannot be null here: an instance existed or one was just made. Copying now gives the
    // getters real values before the first frame.
    vue_ = Page()->Vue();
    idFrame_ = BoucleFrame::AjouterParFrame([this] { Rafraichir(); });
}

PagePortSerie::~PagePortSerie() { BoucleFrame::Retirer(idFrame_); }

// Null once the shared page is gone and none is owned; Rafraichir and ACTION test for it.
CanvasPortSerie* PagePortSerie::Page() { return propre_ ? propre_.get() : CanvasPortSerie::Instance(); }

void PagePortSerie::Rafraichir()
{
    auto* page = Page();
    // Without a page the last copy stays, so the getters keep their values.
    if (!page || page->Vue() == vue_)
        return;
    vue_ = page->Vue();
    emit vueChanged();
}

QStringList PagePortSerie::listeBauds() const
{
    QStringList liste;
    for (auto& b : CanvasPortSerie::ListeBauds())
        liste << QString::fromStdString(b);
    return liste;
}

// Actions refresh at once, so the page does not wait a frame to show their result.
#define ACTION(corps)                                                                                                  \
    if (auto* page = Page())                                                                                           \
    {                                                                                                                  \
        corps;                                                                                                         \
        Rafraichir();                                                                                                  \
    }

void PagePortSerie::clicBoutonPort1() { ACTION(page->ClicBoutonPort1()) }
void PagePortSerie::clicBoutonPort2() { ACTION(page->ClicBoutonPort2()) }
void PagePortSerie::selectionnerBauds(int port, int index) { ACTION(page->SelectionnerBauds(port, index)) }
void PagePortSerie::changerInterrupteur(int index, bool allume) { ACTION(page->ChangerInterrupteur(index, allume)) }
void PagePortSerie::afficherParamAntenne()
{
    // The semicolon keeps both calls in one macro argument; a comma there would make two. Both run
    // only when a page exists, and before the refresh.
    ACTION(page->AfficherParamAntenne(); CanvasParamAntenne::Afficher())
}
void PagePortSerie::masquerParamAntenne()
{
    // A static call, so the dialog can be cancelled even without a serial page.
    CanvasParamAntenne::OnClickAnnuler();
    Rafraichir();
}
void PagePortSerie::activeMessageAlerteGyro() { ACTION(page->ActiveMessageAlerteGyro()) }
void PagePortSerie::reinitialiserImu() { CanvasParamAntenne::OnClickReinitialiseImu(); }
