#include "DecalagePolyligne.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <unordered_map>

namespace
{
using P = DecalagePolyligne::Point;

P operator+(P a, P b) { return {a.x + b.x, a.y + b.y}; }
P operator-(P a, P b) { return {a.x - b.x, a.y - b.y}; }
P operator*(double s, P a) { return {s * a.x, s * a.y}; }
double Dot(P a, P b) { return a.x * b.x + a.y * b.y; }
double Cross(P a, P b) { return a.x * b.y - a.y * b.x; }
double Norme(P a) { return std::sqrt(a.x * a.x + a.y * a.y); }

// Repeated points closer than this (m) make a zero-length segment and are skipped.
constexpr double kPointRepete = 1e-6;
// Relative margin under |d| within which a slice still counts as lying at |d|.
constexpr double kToleranceRelative = 1e-7;
// Parameter margin (fraction of a segment) for crossings at segment ends.
constexpr double kEpsParametre = 1e-12;
// Below this sine two directions are taken as parallel.
constexpr double kSinusParallele = 1e-12;
// Arc samples per quarter turn when checking a chord.
constexpr int kEchantillonsQuartTour = 4;

struct Segment
{
    P a, b;
};

struct Boite
{
    double x0, y0, x1, y1;
};

Boite BoiteDe(const Segment& s)
{
    return {std::min(s.a.x, s.b.x), std::min(s.a.y, s.b.y), std::max(s.a.x, s.b.x), std::max(s.a.y, s.b.y)};
}

Boite Union(const Boite& a, const Boite& b)
{
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// Lower bound of the squared distance between anything in a and anything in b.
double DistanceBoites2(const Boite& a, const Boite& b)
{
    const double dx = std::max({0.0, a.x0 - b.x1, b.x0 - a.x1});
    const double dy = std::max({0.0, a.y0 - b.y1, b.y0 - a.y1});
    return dx * dx + dy * dy;
}

double DistancePointSegment2(P p, const Segment& s)
{
    const P ab = s.b - s.a;
    const double l2 = Dot(ab, ab);
    double t = l2 > 0.0 ? Dot(p - s.a, ab) / l2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    const P e = p - (s.a + t * ab);
    return Dot(e, e);
}

bool SeCoupent(const Segment& s, const Segment& t)
{
    const P r = s.b - s.a, q = t.b - t.a;
    const double o1 = Cross(r, t.a - s.a), o2 = Cross(r, t.b - s.a);
    const double o3 = Cross(q, s.a - t.a), o4 = Cross(q, s.b - t.a);
    if (o1 == 0.0 && o2 == 0.0 && o3 == 0.0 && o4 == 0.0)
        return DistanceBoites2(BoiteDe(s), BoiteDe(t)) == 0.0; // on one line: they meet if they overlap
    return ((o1 <= 0.0 && o2 >= 0.0) || (o1 >= 0.0 && o2 <= 0.0)) &&
           ((o3 <= 0.0 && o4 >= 0.0) || (o3 >= 0.0 && o4 <= 0.0));
}

double DistanceSegments2(const Segment& s, const Segment& t)
{
    if (SeCoupent(s, t))
        return 0.0;
    return std::min({DistancePointSegment2(s.a, t), DistancePointSegment2(s.b, t), DistancePointSegment2(t.a, s),
                     DistancePointSegment2(t.b, s)});
}

// A static bounding-volume tree over the segments of a chain, for nearness and overlap queries.
class Arbre
{
public:
    explicit Arbre(const std::vector<Segment>& segments) : segments_(segments)
    {
        ordre_.resize(segments.size());
        for (std::size_t i = 0; i < ordre_.size(); ++i)
            ordre_[i] = static_cast<int>(i);
        boites_.reserve(segments.size());
        for (const Segment& s : segments)
            boites_.push_back(BoiteDe(s));
        if (!segments.empty())
        {
            noeuds_.reserve(2 * segments.size() / kFeuille + 2);
            Construire(0, static_cast<int>(segments.size()));
        }
    }

    const Boite& BoiteSegment(int i) const { return boites_[static_cast<std::size_t>(i)]; }

    // Calls f(i) for every segment whose box lies within marge of q, until f returns true;
    // returns whether one did.
    template <class F>
    bool Chercher(const Boite& q, double marge, F&& f) const
    {
        const double marge2 = marge * marge;
        if (noeuds_.empty())
            return false;
        int pile[128];
        int haut = 0;
        pile[haut++] = 0;
        while (haut > 0)
        {
            const Noeud& n = noeuds_[static_cast<std::size_t>(pile[--haut])];
            if (DistanceBoites2(n.boite, q) > marge2)
                continue;
            if (n.gauche < 0)
            {
                for (int k = n.debut; k < n.fin; ++k)
                {
                    const int i = ordre_[static_cast<std::size_t>(k)];
                    if (DistanceBoites2(boites_[static_cast<std::size_t>(i)], q) <= marge2 && f(i))
                        return true;
                }
            }
            else
            {
                pile[haut++] = n.gauche;
                pile[haut++] = n.droite;
            }
        }
        return false;
    }

    // Calls f(i, j) once for every pair i != j of segments whose boxes touch.
    template <class F>
    void Paires(F&& f) const
    {
        if (!noeuds_.empty())
            PairesNoeuds(0, 0, f);
    }

private:
    template <class F>
    void PairesNoeuds(int a, int b, F& f) const
    {
        const Noeud& na = noeuds_[static_cast<std::size_t>(a)];
        const Noeud& nb = noeuds_[static_cast<std::size_t>(b)];
        if (DistanceBoites2(na.boite, nb.boite) > 0.0)
            return;
        const bool feuilleA = na.gauche < 0, feuilleB = nb.gauche < 0;
        if (feuilleA && feuilleB)
        {
            for (int x = na.debut; x < na.fin; ++x)
                for (int y = (a == b ? x + 1 : nb.debut); y < nb.fin; ++y)
                {
                    const int i = ordre_[static_cast<std::size_t>(x)], j = ordre_[static_cast<std::size_t>(y)];
                    if (DistanceBoites2(boites_[static_cast<std::size_t>(i)], boites_[static_cast<std::size_t>(j)]) == 0.0)
                        f(i, j);
                }
            return;
        }
        if (a == b)
        {
            PairesNoeuds(na.gauche, na.gauche, f);
            PairesNoeuds(na.gauche, na.droite, f);
            PairesNoeuds(na.droite, na.droite, f);
            return;
        }
        // Open the larger node (or the one that is not a leaf).
        if (feuilleB || (!feuilleA && na.fin - na.debut >= nb.fin - nb.debut))
        {
            PairesNoeuds(na.gauche, b, f);
            PairesNoeuds(na.droite, b, f);
        }
        else
        {
            PairesNoeuds(a, nb.gauche, f);
            PairesNoeuds(a, nb.droite, f);
        }
    }

    static constexpr int kFeuille = 8;
    struct Noeud
    {
        Boite boite;
        int gauche = -1, droite = -1;
        int debut = 0, fin = 0;
    };

    int Construire(int debut, int fin)
    {
        const int indice = static_cast<int>(noeuds_.size());
        noeuds_.push_back({});
        Boite b = boites_[static_cast<std::size_t>(ordre_[static_cast<std::size_t>(debut)])];
        for (int k = debut + 1; k < fin; ++k)
            b = Union(b, boites_[static_cast<std::size_t>(ordre_[static_cast<std::size_t>(k)])]);
        noeuds_[static_cast<std::size_t>(indice)].boite = b;
        noeuds_[static_cast<std::size_t>(indice)].debut = debut;
        noeuds_[static_cast<std::size_t>(indice)].fin = fin;
        if (fin - debut <= kFeuille)
            return indice;
        // The segments are those of a chain: halves of the chain are already apart in space,
        // so the tree splits them in order (no sorting).
        const int milieu = (debut + fin) / 2;
        const int g = Construire(debut, milieu);
        const int d = Construire(milieu, fin);
        noeuds_[static_cast<std::size_t>(indice)].gauche = g;
        noeuds_[static_cast<std::size_t>(indice)].droite = d;
        return indice;
    }

    const std::vector<Segment>& segments_;
    std::vector<int> ordre_;
    std::vector<Boite> boites_;
    std::vector<Noeud> noeuds_;
};

// One segment of the raw offset and where it comes from.
enum class Origine
{
    decale,  // the input segment `source` moved aside
    corde,   // chord joining two moved segments at the outside of the bend at vertex `source`
    raccord, // link at the inside of a bend whose moved segments do not meet: always too close
};

struct SegmentBrut
{
    Segment s;
    Origine origine;
    int source;
};

std::vector<P> SansRepetitions(const DecalagePolyligne::Polyligne& entree)
{
    std::vector<P> p;
    p.reserve(entree.size());
    for (const P& q : entree)
    {
        if (!std::isfinite(q.x) || !std::isfinite(q.y))
            return {};
        if (p.empty() || Norme(q - p.back()) > kPointRepete)
            p.push_back(q);
    }
    return p;
}

std::vector<SegmentBrut> OffsetBrut(const std::vector<P>& p, double d)
{
    const std::size_t m = p.size() - 1; // segments
    std::vector<P> u(m), n(m);
    std::vector<double> longueur(m);
    for (std::size_t i = 0; i < m; ++i)
    {
        const P v = p[i + 1] - p[i];
        longueur[i] = Norme(v);
        u[i] = (1.0 / longueur[i]) * v;
        n[i] = {u[i].y, -u[i].x}; // right-hand normal
    }
    std::vector<SegmentBrut> brut;
    brut.reserve(3 * m);
    P debut = p[0] + d * n[0];
    double rogneDebut = 0.0; // length cut from the start of the current moved segment
    for (std::size_t j = 1; j < m; ++j)
    {
        const std::size_t i = j - 1;
        const P finBrute = p[j] + d * n[i];
        const P debutSuivant = p[j] + d * n[j];
        const double sinus = Cross(u[i], u[j]);
        const double cosinus = Dot(u[i], u[j]);
        // A right turn (sinus < 0) bends towards a right offset (d > 0).
        const bool versLeCote = sinus * d < 0.0;
        if (std::fabs(sinus) <= kSinusParallele && cosinus > 0.0)
        {
            brut.push_back({{debut, finBrute}, Origine::decale, static_cast<int>(i)});
            if (Norme(debutSuivant - finBrute) > 0.0)
                brut.push_back({{finBrute, debutSuivant}, Origine::corde, static_cast<int>(j)});
            debut = debutSuivant;
            rogneDebut = 0.0;
        }
        else if (versLeCote && cosinus > -1.0 + kSinusParallele)
        {
            // The moved lines meet at the mitre point; used only if both segments reach it.
            const double rogne = std::fabs(d) * std::fabs(sinus) / (1.0 + cosinus);
            if (rogneDebut + rogne <= longueur[i] && rogne <= longueur[j])
            {
                const P mitre = p[j] + (d / (1.0 + cosinus)) * (n[i] + n[j]);
                brut.push_back({{debut, mitre}, Origine::decale, static_cast<int>(i)});
                debut = mitre;
                rogneDebut = rogne;
            }
            else
            {
                brut.push_back({{debut, finBrute}, Origine::decale, static_cast<int>(i)});
                brut.push_back({{finBrute, debutSuivant}, Origine::raccord, static_cast<int>(j)});
                debut = debutSuivant;
                rogneDebut = 0.0;
            }
        }
        else if (versLeCote || (std::fabs(sinus) <= kSinusParallele))
        {
            // Straight back on itself: the link passes through the vertex.
            brut.push_back({{debut, finBrute}, Origine::decale, static_cast<int>(i)});
            brut.push_back({{finBrute, debutSuivant}, Origine::raccord, static_cast<int>(j)});
            debut = debutSuivant;
            rogneDebut = 0.0;
        }
        else
        {
            brut.push_back({{debut, finBrute}, Origine::decale, static_cast<int>(i)});
            brut.push_back({{finBrute, debutSuivant}, Origine::corde, static_cast<int>(j)});
            debut = debutSuivant;
            rogneDebut = 0.0;
        }
    }
    brut.push_back({{debut, p[m] + d * n[m - 1]}, Origine::decale, static_cast<int>(m - 1)});
    return brut;
}

// Where the raw offset crosses itself, as positions k + t along it.
std::vector<double> Croisements(const std::vector<SegmentBrut>& brut)
{
    std::vector<Segment> segments;
    segments.reserve(brut.size());
    for (const SegmentBrut& b : brut)
        segments.push_back(b.s);
    const Arbre arbre(segments);
    std::vector<double> positions;
    arbre.Paires([&](int ki, int li) {
        std::size_t k = static_cast<std::size_t>(std::min(ki, li));
        const std::size_t l = static_cast<std::size_t>(std::max(ki, li));
        if (l <= k + 1)
            return; // neighbours only share their common end
        const Segment& s = segments[k];
        const P r = s.b - s.a;
        const double lr = Norme(r);
        const Segment& t = segments[l];
        const P q = t.b - t.a;
        const double lq = Norme(q);
        if (lr == 0.0 || lq == 0.0)
            return;
        const double denom = Cross(r, q);
        const P ac = t.a - s.a;
        if (std::fabs(denom) > kSinusParallele * lr * lq)
        {
            const double a = Cross(ac, q) / denom;
            const double b = Cross(ac, r) / denom;
            if (a >= -kEpsParametre && a <= 1.0 + kEpsParametre && b >= -kEpsParametre && b <= 1.0 + kEpsParametre)
            {
                positions.push_back(static_cast<double>(k) + std::clamp(a, 0.0, 1.0));
                positions.push_back(static_cast<double>(l) + std::clamp(b, 0.0, 1.0));
            }
        }
        else if (std::fabs(Cross(ac, r)) <= kSinusParallele * lr * std::max(lr, Norme(ac)))
        {
            // On one line: the ends of the overlap split both segments.
            const double t0 = Dot(t.a - s.a, r) / (lr * lr), t1 = Dot(t.b - s.a, r) / (lr * lr);
            const double lo = std::max(0.0, std::min(t0, t1)), hi = std::min(1.0, std::max(t0, t1));
            if (lo <= hi)
            {
                for (double x : {lo, hi})
                {
                    positions.push_back(static_cast<double>(k) + x);
                    const P pt = s.a + x * r;
                    positions.push_back(static_cast<double>(l) + std::clamp(Dot(pt - t.a, q) / (lq * lq), 0.0, 1.0));
                }
            }
        }
    });
    return positions;
}

class Validation
{
public:
    Validation(const std::vector<P>& p, double d) : p_(p), d_(d)
    {
        segments_.reserve(p.size() - 1);
        for (std::size_t i = 0; i + 1 < p.size(); ++i)
            segments_.push_back({p[i], p[i + 1]});
        arbre_ = std::make_unique<Arbre>(segments_);
        seuil_ = std::fabs(d) * (1.0 - kToleranceRelative) - kToleranceRelative;
    }

    // Whether the part [a, b] of a raw segment stays at least |d| from the input. A chord is
    // judged whole, on the arc of radius |d| around its vertex that it stands for.
    bool Valide(const SegmentBrut& brut, P a, P b) const
    {
        switch (brut.origine)
        {
        case Origine::raccord:
            return false;
        case Origine::decale:
            return !TropProche(Segment{a, b}, brut.source, brut.source);
        case Origine::corde:
            break;
        }
        const auto [it, nouveau] = cordes_.try_emplace(brut.source, false);
        if (nouveau)
            it->second = CordeValide(brut);
        return it->second;
    }

private:
    // The arc must keep clear of the rest of the input, and the chord must not cut it.
    bool CordeValide(const SegmentBrut& brut) const
    {
        const int j = brut.source;
        const P c = p_[static_cast<std::size_t>(j)];
        const P a = brut.s.a, b = brut.s.b;
        const double a0 = std::atan2(a.y - c.y, a.x - c.x);
        double ecart = std::atan2(b.y - c.y, b.x - c.x) - a0;
        while (ecart > std::numbers::pi)
            ecart -= 2.0 * std::numbers::pi;
        while (ecart < -std::numbers::pi)
            ecart += 2.0 * std::numbers::pi;
        const int n = 1 + static_cast<int>(std::ceil(std::fabs(ecart) / (std::numbers::pi / 2) * kEchantillonsQuartTour));
        const double r = std::fabs(d_);
        P echantillons[2 + 2 * kEchantillonsQuartTour + 2];
        Boite boite = BoiteDe(Segment{a, b});
        for (int k = 0; k <= n; ++k)
        {
            const double phi = a0 + ecart * k / n;
            echantillons[k] = c + r * P{std::cos(phi), std::sin(phi)};
            boite = Union(boite, BoiteDe(Segment{echantillons[k], echantillons[k]}));
        }
        // One look at the input segments near the arc: none may come within |d| of a sample,
        // nor cut the chord.
        const Segment corde{a, b};
        const double seuil2 = seuil_ * seuil_;
        return !arbre_->Chercher(boite, seuil_, [&](int i) {
            if (i == j - 1 || i == j)
                return false;
            const Segment& e = segments_[static_cast<std::size_t>(i)];
            for (int k = 0; k <= n; ++k)
                if (DistancePointSegment2(echantillons[k], e) < seuil2)
                    return true;
            return SeCoupent(corde, e);
        });
    }

    bool TropProche(const Segment& q, int exclu1, int exclu2) const
    {
        return arbre_->Chercher(BoiteDe(q), seuil_, [&](int i) {
            if (i == exclu1 || i == exclu2)
                return false;
            return DistanceSegments2(q, segments_[static_cast<std::size_t>(i)]) < seuil_ * seuil_;
        });
    }

    const std::vector<P>& p_;
    double d_;
    double seuil_;
    std::vector<Segment> segments_;
    std::unique_ptr<Arbre> arbre_;
    mutable std::unordered_map<int, bool> cordes_;
};
} // namespace

std::vector<DecalagePolyligne::Polyligne> DecalagePolyligne::Decaler(const Polyligne& entree, double d)
{
    if (!std::isfinite(d))
        return {};
    const std::vector<P> p = SansRepetitions(entree);
    if (p.size() < 2)
        return {};
    if (std::fabs(d) < 1e-9)
        return {p};

    const std::vector<SegmentBrut> brut = OffsetBrut(p, d);
    const double nb = static_cast<double>(brut.size());
    std::vector<double> coupures = Croisements(brut);
    coupures.push_back(0.0);
    coupures.push_back(nb);
    std::sort(coupures.begin(), coupures.end());
    std::vector<double> uniques;
    uniques.reserve(coupures.size());
    for (double c : coupures)
        if (uniques.empty() || c - uniques.back() > 1e-9)
            uniques.push_back(c);
    uniques.back() = nb;

    auto PointEn = [&](double g) {
        std::size_t k = static_cast<std::size_t>(std::floor(g));
        if (k >= brut.size())
            k = brut.size() - 1;
        const double t = g - static_cast<double>(k);
        const Segment& s = brut[k].s;
        return s.a + t * (s.b - s.a);
    };

    const Validation validation(p, d);
    // A piece is a run of parts [t0, t1] of raw segments, from consecutive valid slices.
    struct Partie
    {
        std::size_t k;
        double t0, t1;
    };
    std::vector<std::vector<Partie>> parties;
    // Each part between two crossings or two raw vertices is judged on its own: a part that
    // keeps |d| from the input is kept even when a neighbour in the same slice is too close.
    bool ouverte = false; // the last piece goes on with the next valid part
    for (std::size_t c = 0; c + 1 < uniques.size(); ++c)
    {
        double g = uniques[c];
        const double g1 = uniques[c + 1];
        while (g < g1)
        {
            const double k = std::floor(g + 1e-12);
            const double fin = std::min(g1, k + 1.0);
            const std::size_t indice = std::min(static_cast<std::size_t>(k), brut.size() - 1);
            const Partie q{indice, std::max(0.0, g - static_cast<double>(indice)),
                           std::min(1.0, fin - static_cast<double>(indice))};
            const P a = PointEn(g), b = PointEn(fin);
            g = fin;
            if (!(Norme(b - a) > 0.0))
                continue;
            if (!validation.Valide(brut[indice], a, b))
            {
                ouverte = false;
                continue;
            }
            if (!ouverte)
            {
                parties.emplace_back();
                ouverte = true;
            }
            if (!parties.back().empty() && parties.back().back().k == q.k)
                parties.back().back().t1 = q.t1;
            else
                parties.back().push_back(q);
        }
    }

    std::vector<Polyligne> pieces;
    for (std::vector<Partie>& l : parties)
    {
        // A chord stands in for an arc only whole: a piece never starts or ends inside one.
        auto partielle = [&](const Partie& q) {
            return brut[q.k].origine == Origine::corde && (q.t0 > 1e-9 || q.t1 < 1.0 - 1e-9);
        };
        if (!l.empty() && partielle(l.back()))
            l.pop_back();
        if (!l.empty() && partielle(l.front()))
            l.erase(l.begin());
        if (l.empty())
            continue;
        Polyligne piece;
        auto ajouter = [&](P q) {
            if (piece.empty() || Norme(q - piece.back()) > 1e-9)
                piece.push_back(q);
        };
        ajouter(PointEn(static_cast<double>(l.front().k) + l.front().t0));
        for (const Partie& q : l)
        {
            const Segment& s = brut[q.k].s;
            ajouter(s.a + q.t1 * (s.b - s.a));
        }
        if (piece.size() >= 2)
            pieces.push_back(std::move(piece));
    }
    return pieces;
}
