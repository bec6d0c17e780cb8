/*
 * Creates, styles, shows and destroys the QML line objects that draw the guidance passes.
 * renderers_ maps a pass number to its object, _lignesActives holds the numbers on display, and
 * morceaux_ holds the frozen pieces of lines drawn in parts; removing a line has to keep the three
 * in step. Creer builds objects from the template and Detruire takes them down. Since the scene
 * can delete objects by itself, they are held by QPointer and looked up through Vivant. Passes can
 * be hidden and shown again without being rebuilt, while a growing line is updated in place.
 */
#include "AffichageDesLignes.h"

#include "GeometrieRuban.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuick3DObject>
#include <QVariant>

namespace
{
const char* const kNomTemporaire = "Ligne_Temporaire";
const char* const kNomSimulation = "Ligne_Simulation";
const char* const kNomLimite = "Limite_interrieure";
} // namespace

AffichageDesLignes::AffichageDesLignes(QObject* parent) : QObject(parent) {}

// The lines may belong to the transform parent and would then outlive the display, so they are
// deleted here. An entry whose object is already gone reads as null and is skipped.
AffichageDesLignes::~AffichageDesLignes()
{
    for (const QPointer<QObject>& objet : std::as_const(renderers_))
        if (objet)
            delete objet.data();
}

// A new template serves only the objects created afterwards; existing lines are not rebuilt.
void AffichageDesLignes::setModeleLigne(QQmlComponent* modele)
{
    if (modeleLigne_ == modele)
        return;
    modeleLigne_ = modele;
    emit modeleLigneChanged();
}

void AffichageDesLignes::setTransformParent(QObject* parent)
{
    if (transformParent_ == parent)
        return;
    transformParent_ = parent;
    emit transformParentChanged();
}

void AffichageDesLignes::setMaterialDashligne(QObject* materiau)
{
    if (materialDashligne_ == materiau)
        return;
    materialDashligne_ = materiau;
    emit materialDashligneChanged();
}

QList<QVector3D> AffichageDesLignes::VersPoints(const std::vector<Vector3d>& points)
{
    return VersPoints(points.data(), points.size());
}

QList<QVector3D> AffichageDesLignes::VersPoints(const Vector3d* debut, std::size_t nombre)
{
    QList<QVector3D> resultat;
    resultat.reserve(static_cast<qsizetype>(nombre));
    for (std::size_t i = 0; i < nombre; ++i)
    {
        const Vector3 v = debut[i].ToVector3();
        resultat.append(QVector3D(v.x, v.y, v.z));
    }
    return resultat;
}

void AffichageDesLignes::AffecterPoints(QObject* objet, const std::vector<Vector3d>& points)
{
    AffecterPoints(objet, points.data(), points.size());
}

// An object without a geometry property yields a null pointer here and falls back to its points
// property.
void AffichageDesLignes::AffecterPoints(QObject* objet, const Vector3d* debut, std::size_t nombre)
{
    // The ribbon takes its points directly: a list of vectors does not survive a QML var.
    if (auto* ruban = qobject_cast<GeometrieRuban*>(objet->property("geometry").value<QObject*>()))
        ruban->setPoints(VersPoints(debut, nombre));
    else
        objet->setProperty("points", QVariant::fromValue(VersPoints(debut, nombre)));
}

// The list can hold null entries, for pieces destroyed since they were frozen.
QList<QObject*> AffichageDesLignes::morceaux(int numero) const
{
    QList<QObject*> l;
    const auto it = morceaux_.find(numero);
    if (it != morceaux_.end())
        for (const QPointer<QObject>& o : it->second.objets)
            l.append(o.data());
    return l;
}

void AffichageDesLignes::OublierMorceaux(int numero)
{
    // The pieces are children of the line's object and go with it.
    morceaux_.erase(numero);
}

// Splits the line into frozen pieces of 256 segments plus an end carried by objet itself. With
// 1000 points, 1000 and then 744 are at least 512, so two pieces are frozen (points 0 to 256 and
// 256 to 512) and the end takes the 488 points from 512 on.
void AffichageDesLignes::AffecterParMorceaux(int numero, QObject* objet, const std::vector<Vector3d>& p,
                                             const QString& nom, const QColor& couleur, double largeur,
                                             QObject* materiau)
{
    constexpr std::size_t t = pointsParMorceau;
    const std::size_t n = p.size();
    Morceaux& m = morceaux_[numero];
    // Keep the frozen pieces the new list still starts with; the others are rebuilt.
    std::size_t garde = 0;
    while (garde < m.objets.size())
    {
        // The test of fin against n comes first: it keeps p[fin] in range, and it ensures the
        // unsigned subtractions further down cannot wrap when the list has become shorter.
        const std::size_t fin = (garde + 1) * t;
        if (fin >= n || !m.objets[garde] || !(p[garde * t] == m.bornes[2 * garde]) ||
            !(p[fin] == m.bornes[2 * garde + 1]))
            break;
        ++garde;
    }
    // Every piece after the first mismatch goes, even one whose own ends still match, because its
    // starting length depends on the pieces before it.
    for (std::size_t i = garde; i < m.objets.size(); ++i)
        Detruire(m.objets[i].data());
    m.objets.resize(garde);
    m.bornes.resize(2 * garde);
    m.longueurs.resize(garde);
    // The summed length of the preceding pieces is each part's origin, so it runs on from one to
    // the next: pieces of 128.5 and 127 put the end at 255.5.
    double origine = 0.0;
    for (double l : m.longueurs)
        origine += l;
    // Freeze whole pieces while the growing end holds two of them.
    while (n - m.objets.size() * t >= 2 * t)
    {
        const std::size_t debut = m.objets.size() * t;
        // Created without points, so that the origin is set before the geometry is filled. If
        // creation fails, the loop stops and the remaining points are still drawn by the growing
        // end.
        QObject* morceau = Creer(nom + QStringLiteral("_morceau"), {}, couleur, largeur, materiau, false);
        if (!morceau)
            break;
        morceau->setProperty("origineMotif", origine);
        // t + 1 points make t segments; the last point is also the first of the next part, which
        // leaves no gap.
        AffecterPoints(morceau, p.data() + debut, t + 1);
        // Creer placed the piece under the transform parent. It moves under the line both as
        // QObject, for Style and destruction, and as scene item, to be shown and hidden with it.
        morceau->setParent(objet);
        if (auto* noeud = qobject_cast<QQuick3DObject*>(morceau))
            if (auto* parent3d = qobject_cast<QQuick3DObject*>(objet))
                noeud->setParentItem(parent3d);
        double longueur = 0.0;
        for (std::size_t i = debut; i < debut + t; ++i)
            longueur += Vector3d::Distance(p[i], p[i + 1]);
        m.objets.emplace_back(morceau);
        m.bornes.push_back(p[debut]);
        m.bornes.push_back(p[debut + t]);
        m.longueurs.push_back(longueur);
        origine += longueur;
    }
    const std::size_t debut = m.objets.size() * t;
    objet->setProperty("origineMotif", origine);
    AffecterPoints(objet, p.data() + debut, n - debut);
}

// Returns null when the template is absent or not ready, or no context is found, so each caller
// has to check.
QObject* AffichageDesLignes::Creer(const QString& nom, const std::vector<Vector3d>& points, const QColor& couleur,
                                  double largeur, QObject* materiau, bool boucle)
{
    if (!modeleLigne_ || !modeleLigne_->isReady())
        return nullptr;
    QQmlContext* contexte = qmlContext(this);
    if (!contexte)
        contexte = modeleLigne_->creationContext();
    if (!contexte)
        contexte = qmlContext(modeleLigne_.data());
    if (!contexte)
        return nullptr; // a template outside any QML context cannot be instantiated
    // Properties set between beginCreate and completeCreate are in place before the component
    // completes; the points follow once it has.
    QObject* objet = modeleLigne_->beginCreate(contexte);
    if (!objet)
        return nullptr;
    objet->setObjectName(nom);
    objet->setProperty("couleur", couleur);
    objet->setProperty("largeur", largeur);
    objet->setProperty("boucle", boucle);
    objet->setProperty("materiau", QVariant::fromValue(materiau));
    objet->setProperty("visible", true);
    if (auto* noeud = qobject_cast<QQuick3DObject*>(objet))
        if (auto* parent3d = qobject_cast<QQuick3DObject*>(transformParent_.data()))
            noeud->setParentItem(parent3d);
    // Owned by the display (or the parent node), not by the QML engine's collector.
    objet->setParent(transformParent_ ? transformParent_.data() : this);
    QQmlEngine::setObjectOwnership(objet, QQmlEngine::CppOwnership);
    modeleLigne_->completeCreate();
    AffecterPoints(objet, points);
    return objet;
}

// Deletion waits for the event loop, so the object is hidden and taken out of the scene at once.
// Until then a QPointer to it is still non-null, which is why callers also drop their map entries.
void AffichageDesLignes::Detruire(QObject* objet)
{
    if (!objet)
        return;
    objet->setProperty("visible", false);
    if (auto* noeud = qobject_cast<QQuick3DObject*>(objet))
        noeud->setParentItem(nullptr);
    objet->deleteLater();
}

// Null means either an unknown number or an object that has since been destroyed.
QObject* AffichageDesLignes::Vivant(int numero) const
{
    const auto it = renderers_.constFind(numero);
    return it == renderers_.constEnd() ? nullptr : it->data();
}

QObject* AffichageDesLignes::ligne(int numero) const { return Vivant(numero); }

QList<int> AffichageDesLignes::numerosAffiches() const
{
    // A QSet has no order, hence the sort.
    QList<int> l = _lignesActives.values();
    std::sort(l.begin(), l.end());
    return l;
}

QList<int> AffichageDesLignes::numerosConnus() const { return renderers_.keys(); }

// Recurses into children by name suffix, which covers both frozen pieces and the further rings of
// a headland pass; renaming them would leave them in the old style.
void AffichageDesLignes::Style(QObject* objet, bool courant)
{
    objet->setProperty("couleur", courant ? couleurRouge : couleurNoire);
    objet->setProperty("largeur", courant ? largeurCourante : largeurNormale);
    for (QObject* enfant : objet->children())
        if (enfant->objectName().endsWith(QLatin1String("_morceau")))
            Style(enfant, courant);
}

// Looks for the markers among the scene children first, then among the direct QObject children. A
// marker that is not found is skipped.
void AffichageDesLignes::Marqueurs(bool actifs)
{
    if (!transformParent_)
        return;
    for (const char* nom : {"A", "B"})
    {
        QObject* marqueur = nullptr;
        if (auto* parent3d = qobject_cast<QQuick3DObject*>(transformParent_.data()))
        {
            for (QQuick3DObject* enfant : parent3d->childItems())
                if (enfant->objectName() == QLatin1String(nom))
                {
                    marqueur = enfant;
                    break;
                }
        }
        if (!marqueur)
            marqueur = transformParent_->findChild<QObject*>(QLatin1String(nom), Qt::FindDirectChildrenOnly);
        if (marqueur)
            marqueur->setProperty("visible", actifs);
    }
}

// Replaces any line of the same number. The piece records go first, since the pieces die with the
// old object; the new line starts black, at normal width and active.
void AffichageDesLignes::AfficherNouvelleLignes(const LigneVector3d& ligne)
{
    const int k = ligne.NumeroLigne;
    OublierMorceaux(k);
    if (QObject* ancien = Vivant(k))
    {
        Detruire(ancien);
        renderers_.remove(k);
        _lignesActives.remove(k);
    }
    QObject* objet = Creer(QString::number(k), ligne.Points, couleurNoire, largeurNormale, nullptr, false);
    if (!objet)
        return;
    renderers_.insert(k, objet);
    _lignesActives.insert(k);
}

// A later ring has no entry in renderers_: it is reached only through the first ring of its
// number. Without a live first ring, this one becomes the first.
void AffichageDesLignes::AfficherAnneauTourniere(const LigneVector3d& anneau)
{
    const int k = anneau.NumeroLigne;
    QObject* premier = Vivant(k);
    if (!premier)
    {
        AfficherNouvelleLignes(anneau);
        return;
    }
    // A child of the pass's first ring, named as a piece of it: styled, shown and destroyed
    // with it.
    QObject* objet = Creer(QString::number(k) + QStringLiteral("_morceau"), anneau.Points, couleurNoire,
                           largeurNormale, nullptr, false);
    if (!objet)
        return;
    objet->setParent(premier);
    if (auto* noeud = qobject_cast<QQuick3DObject*>(objet))
        if (auto* parent3d = qobject_cast<QQuick3DObject*>(premier))
            noeud->setParentItem(parent3d);
}

// Moves the visible window to n - 2 up to n + 2: for n = 3, passes 1 to 5 are shown and pass 0 is
// hidden together with the markers.
void AffichageDesLignes::AfficherLigneEnCour(int n)
{
    AffichageNumLigne(n);
    // The loop removes numbers from the set, so it walks a copy.
    const QList<int> instantane = _lignesActives.values();
    for (int k : instantane)
    {
        QObject* objet = Vivant(k);
        if (!objet)
        {
            renderers_.remove(k);
            _lignesActives.remove(k);
        }
        else if (k < n - nbLigneAAfficher || k > n + nbLigneAAfficher)
        {
            // Only hidden, and still in renderers_, so the second loop can show it again when the
            // window returns.
            objet->setProperty("visible", false);
            _lignesActives.remove(k);
            if (k == 0)
                Marqueurs(false);
        }
    }
    for (int k = n - nbLigneAAfficher; k <= n + nbLigneAAfficher; ++k)
    {
        QObject* objet = Vivant(k);
        if (!objet)
        {
            renderers_.remove(k);
            continue;
        }
        _lignesActives.insert(k);
        Style(objet, k == n);
        objet->setProperty("visible", true);
        if (k == 0)
            Marqueurs(true);
    }
}

// Colour, width and material apply to objects created here, the line or new pieces. If the number
// already has a live object, that one keeps its style and only its points change.
void AffichageDesLignes::AfficherOuMettreAJour(const LigneVector3d& ligne, const QString& nom, const QColor& couleur,
                                               double largeur, QObject* materiau)
{
    const int k = ligne.NumeroLigne;
    QObject* objet = Vivant(k);
    if (!objet)
    {
        // The old object is gone and its pieces with it, so their records must not be matched
        // against the new line.
        OublierMorceaux(k);
        objet = Creer(nom, {}, couleur, largeur, materiau, false);
        if (!objet)
            return;
        renderers_.insert(k, objet);
        _lignesActives.insert(k);
    }
    AffecterParMorceaux(k, objet, ligne.Points, nom, couleur, largeur, materiau);
}

void AffichageDesLignes::AfficherLigneTemporaire(const LigneVector3d& ligne)
{
    AfficherOuMettreAJour(ligne, QString::fromLatin1(kNomTemporaire), couleurBleue, largeurNormale,
                          materialDashligne_.data());
}

void AffichageDesLignes::AfficherLigneSimulation(const LigneVector3d& ligne)
{
    AfficherOuMettreAJour(ligne, QString::fromLatin1(kNomSimulation), couleurRouge, largeurCourante, nullptr);
}

void AffichageDesLignes::SupprimerLigneEloigner(int k)
{
    OublierMorceaux(k);
    if (QObject* objet = Vivant(k))
    {
        Detruire(objet);
        renderers_.remove(k);
        _lignesActives.remove(k);
    }
}

// Visits the numbers 0 to total - 1, so it relies on passes numbered from 0 without gaps. Unlike
// AfficherLigneEnCour it leaves every pass visible, and the label changes only if pass n has a
// live object.
void AffichageDesLignes::AfficherLigneTourniere(int n)
{
    const int total = static_cast<int>(renderers_.size());
    for (int k = 0; k < total; ++k)
    {
        QObject* objet = Vivant(k);
        if (!objet)
            continue;
        Style(objet, k == n);
        objet->setProperty("visible", true);
        if (k == n)
            AffichageNumLigne(n);
    }
}

void AffichageDesLignes::AfficherLigneLimite(const std::vector<Vector3d>& points)
{
    Creer(QString::fromLatin1(kNomLimite), points, couleurLimite, largeurLimite, nullptr, true);
}

// Labels count from 1 with a side letter: -2 gives "3 G", 0 gives "1" and 2 gives "3 D". The sum
// is done in 64 bits because the extreme int values would overflow.
void AffichageDesLignes::AffichageNumLigne(int n)
{
    QString texte;
    if (n < 0)
        texte = QStringLiteral("%1 G").arg(1 - static_cast<qint64>(n));
    else if (n == 0)
        texte = QStringLiteral("1");
    else
        texte = QStringLiteral("%1 D").arg(static_cast<qint64>(n) + 1);
    if (texte == texteNumLigne_)
        return;
    texteNumLigne_ = texte;
    emit texteNumLigneChanged();
}

// Pieces need no call of their own, being children of their lines. The label returns to "0", which
// no pass number produces, and the signal is sent only if it changed.
void AffichageDesLignes::ClearAllLines()
{
    for (const QPointer<QObject>& objet : std::as_const(renderers_))
        Detruire(objet.data());
    renderers_.clear();
    _lignesActives.clear();
    morceaux_.clear();
    if (texteNumLigne_ != QLatin1String("0"))
    {
        texteNumLigne_ = QStringLiteral("0");
        emit texteNumLigneChanged();
    }
}
