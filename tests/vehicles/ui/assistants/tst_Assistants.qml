import QtQuick
import QtTest
import Tarnis.Fondations
import Tarnis.Vehicules
import TarnisTest.Assistants

// Both wizards in a real window over the vehicles and implements page, walked by presses and
// typing from the list page's "Ajouter" to the summary, saved, and read back from the list file.
Item {
    id: fenetre
    width: 1280
    height: 800

    Item {
        id: canvasPrincipal
        objectName: "CanvasPrincipal"
        anchors.fill: parent
        ObjetScene {}
        CanvasVehiculesEtOutils { id: liste }
        CanvasAjout { id: assistantVehicule; objectName: "CanvasAjoutVehicule"; assistant: "vehicule" }
        CanvasAjout { id: assistantOutil; objectName: "CanvasAjoutOutils"; assistant: "outil" }
        CanvasMessageAlerte { id: alerte }
        CanvasMessageAlerteQuestion { id: question }
    }

    TestCase {
        name: "Assistants"
        when: windowShown

        function init() {
            BancAssistants.preparer()
        }
        function cleanup() {
            BancAssistants.terminer()
            liste.page.desactiveCanvas()
            alerte.visible = false
        }

        function enfant(parent, nom) {
            var o = null
            tryVerify(function() { o = findChild(parent, nom); return o !== null && o.visible && o.width > 0 },
                      5000, nom)
            return o
        }
        function presser(parent, nom) {
            var o = enfant(parent, nom)
            tryVerify(function() { return o.enabled }, 20000, nom + " enabled")
            mouseClick(o)
        }
        // The tests of a run share one X server: another window may take the keyboard at any
        // moment. One step towards a field that has it: the window activated, the field pressed.
        function versLeFocus(c) {
            var w = c.Window.window
            if (!w.active) {
                w.requestActivate()
                return false
            }
            if (!c.activeFocus && c.visible && c.enabled && c.width > 0)
                mouseClick(c)
            return c.activeFocus
        }
        // Types into a field as the driver does (each key sent again if it did not arrive),
        // then ends the edit with Return.
        // `corrige`: the text the page writes back when it refuses the last key's value.
        function saisir(parent, nom, texte, corrige) {
            var c = enfant(parent, nom)
            waitForItemPolished(c)
            tryVerify(function() {
                if (c.text !== "" && versLeFocus(c)) {
                    c.selectAll()
                    keyClick(Qt.Key_Delete)
                }
                return c.text === ""
            }, 10000, nom + " vidé")
            for (var i = 0; i < texte.length; ++i) {
                var attendu = c.text + texte[i]
                var touche = texte[i]
                var accepte = i === texte.length - 1 && corrige !== undefined ? corrige : attendu
                tryVerify(function() {
                    if (c.text !== attendu && c.text !== accepte && versLeFocus(c))
                        keyClick(touche)
                    return c.text === attendu || c.text === accepte
                }, 10000, nom + " : " + touche)
            }
            tryVerify(function() { return versLeFocus(c) }, 10000, nom + " focus")
            keyClick(Qt.Key_Return)
        }
        // The preview views under the picture area.
        function vuesApercu(item) {
            var n = item.objectName === "vueApercu" ? 1 : 0
            for (var i = 0; i < item.children.length; ++i)
                n += vuesApercu(item.children[i])
            return n
        }
        function page(assistant, index, titre) {
            tryCompare(assistant.page, "page", index)
            compare(enfant(assistant, "textTitre").text, titre)
        }
        // A screenshot of the page for review; it must draw, not one flat colour.
        function capture(nom) {
            waitForRendering(fenetre)
            var image = grabImage(fenetre)
            var chemin = BancAssistants.dossierCaptures() + "/" + nom + ".png"
            image.save(chemin)
            verify(BancAssistants.captureLisible(chemin), nom)
            return image
        }

        // Every summary line reads against its background, a finger-high shortcut.
        function resumeLisible(assistant) {
            var n = assistant.page.lignesResume.length
            verify(n >= 10)
            for (var i = 0; i < n; ++i) {
                var ligne = enfant(assistant, "resume" + i)
                verify(ligne.text !== "", "resume" + i)
                var rapport = BancAssistants.contraste(ligne)
                verify(rapport >= 4.5, ligne.text + " : " + rapport.toFixed(2) + ":1")
                verify(ligne.height >= 64, "resume" + i + " : " + ligne.height + " px")
            }
        }

        function test_vehicule_nouveau() {
            liste.page.activeCanvasVehicules()
            presser(liste, "btnAjouter")
            tryCompare(assistantVehicule, "visible", true)
            page(assistantVehicule, 0, "Type véhicule")
            compare(findChild(assistantVehicule, "btnSuivant").visible, false)
            capture("vehicule_0")
            presser(assistantVehicule, "choix0")
            page(assistantVehicule, 1, "Véhicule")
            capture("vehicule_1")
            presser(assistantVehicule, "choix1")
            page(assistantVehicule, 2, "Marque / Modèle")
            saisir(assistantVehicule, "champ0", "Velmor")
            capture("vehicule_2")
            presser(assistantVehicule, "btnSuivant")

            page(assistantVehicule, 3, "Position latérale antenne")
            tryVerify(function() { return findChild(assistantVehicule, "vueApercu") !== null })
            saisir(assistantVehicule, "champ0", "-0,35")
            tryVerify(function() { return assistantVehicule.page.boutonsCote[0].marque })
            verify(findChild(assistantVehicule, "lignePointilles").visible)
            capture("vehicule_3")
            presser(assistantVehicule, "btnSuivant")
            page(assistantVehicule, 4, "Position longitudinale antenne")
            // Turned on again: still one view, of the picture area's size.
            var zone = findChild(assistantVehicule, "rawImage")
            tryVerify(function() { var v = findChild(zone, "vueApercu"); return v !== null && v.width > 0 })
            tryVerify(function() { return vuesApercu(zone) === 1 }, 20000, "one preview view")
            var vue = findChild(assistantVehicule, "vueApercu")
            compare(vue.width, Math.floor(zone.width))
            compare(vue.height, Math.floor(zone.height))
            saisir(assistantVehicule, "champ0", "1,2")
            capture("vehicule_4")
            presser(assistantVehicule, "btnSuivant")
            page(assistantVehicule, 5, "Mesure hauteur antenne")
            saisir(assistantVehicule, "champ0", "2,5")
            // The height line is drawn on the model.
            tryVerify(function() { return findChild(assistantVehicule, "LignesDeCote").visible })
            compare(assistantVehicule.page.ligneCote, "HauteurAntenne")
            // The camera reaches its view after its 1.5 s move.
            plateformeTest.frames(20, 0.1)
            capture("vehicule_5")
            presser(assistantVehicule, "btnSuivant")
            page(assistantVehicule, 6, "Mesure rayon roue")
            saisir(assistantVehicule, "champ0", "0,8")
            capture("vehicule_6")
            presser(assistantVehicule, "btnSuivant")
            page(assistantVehicule, 7, "Mesure empattement")
            compare(enfant(assistantVehicule, "champ0").text, "2.8")
            saisir(assistantVehicule, "champ0", "2,9")
            capture("vehicule_7")
            presser(assistantVehicule, "btnSuivant")
            page(assistantVehicule, 8, "Mesure essieu arrière → attelage")
            saisir(assistantVehicule, "champ0", "1,5")
            saisir(assistantVehicule, "champ1", "0,6")
            capture("vehicule_8")
            presser(assistantVehicule, "btnSuivant")
            page(assistantVehicule, 9, "Protocoles")
            tryVerify(function() { return vuesApercu(findChild(assistantVehicule, "rawImage")) === 0 })
            capture("vehicule_9")
            presser(assistantVehicule, "choix1")
            page(assistantVehicule, 10, "Résumé")
            verify(/^Décalage antenne latéral : Gauche 0[.,]35 m$/.test(enfant(assistantVehicule, "resume3").text))
            capture("vehicule_10")
            resumeLisible(assistantVehicule)
            presser(assistantVehicule, "btnValider")
            tryCompare(assistantVehicule, "visible", false)

            var v = BancAssistants.vehicule(1)
            compare(v.marque, "Velmor")
            compare(v.modele, "Modèle")
            compare(v.typeVehicule, "Tracteur")
            compare(v.cheminImage, "Vehicules/Tracteurs/Tracteur2.png")
            compare(v.indexVehicule, 1)
            compare(v.decalageGD, -0.35)
            compare(v.decalageAVAR, 1.2)
            compare(v.hauteur, 2.5)
            compare(v.rayon, 0.8)
            compare(v.empattement, 2.9)
            compare(v.attelage, -1.5)
            compare(v.bras, -0.6)
            compare(v.protocole, "VolantVelmor")
            // The new row is in the list, highlighted.
            tryVerify(function() { return findChild(liste, "ScrollViewSelectVehicule1") !== null })
            compare(liste.page.surbrillanceVehicule, 1)
            verify(!BancAssistants.paramEcrit("Vehicules", "VehiculesParam"))
        }

        function test_vehicule_annuler() {
            var avant = BancAssistants.empreinte("Vehicules", "Vehicules")
            liste.page.activeCanvasVehicules()
            presser(liste, "ScrollViewSelectVehicule0")
            presser(liste, "btnModifierVehicule")
            page(assistantVehicule, 0, "Type véhicule")
            presser(assistantVehicule, "choix1") // page 0 moves on in every mode
            page(assistantVehicule, 1, "Véhicule")
            verify(enfant(assistantVehicule, "btnValider").visible)
            presser(assistantVehicule, "btnSuivant")
            page(assistantVehicule, 2, "Marque / Modèle")
            saisir(assistantVehicule, "champ0", "Zeta")
            for (var i = 2; i < 10; ++i)
                presser(assistantVehicule, "btnSuivant")
            page(assistantVehicule, 10, "Résumé")
            compare(enfant(assistantVehicule, "resume0").text, "Zeta AM")
            presser(assistantVehicule, "btnAnnuler")
            tryCompare(assistantVehicule, "visible", false)
            compare(BancAssistants.empreinte("Vehicules", "Vehicules"), avant)
            compare(BancAssistants.marqueVehiculeActif(), "Alpha")
            // Previous on page 0 closes too, and writes nothing either.
            presser(liste, "btnModifierVehicule")
            page(assistantVehicule, 0, "Type véhicule")
            presser(assistantVehicule, "btnSuivant")
            presser(assistantVehicule, "btnSuivant")
            page(assistantVehicule, 2, "Marque / Modèle")
            saisir(assistantVehicule, "champ0", "x")
            for (i = 0; i < 3; ++i)
                presser(assistantVehicule, "btnPrecedent")
            tryCompare(assistantVehicule, "visible", false)
            compare(BancAssistants.empreinte("Vehicules", "Vehicules"), avant)
            compare(BancAssistants.marqueVehiculeActif(), "Alpha")
        }

        function test_vehicule_modifier_actif() {
            liste.page.activeCanvasVehicules()
            presser(liste, "ScrollViewSelectVehicule0")
            presser(liste, "btnRaccourciVehicule0") // make and model
            page(assistantVehicule, 2, "Marque / Modèle")
            saisir(assistantVehicule, "champ0", "Omega")
            presser(assistantVehicule, "btnValider")
            tryCompare(assistantVehicule, "visible", false)
            compare(BancAssistants.vehicule(0).marque, "Omega")
            // The saved record is the active one: the active object follows.
            compare(BancAssistants.marqueVehiculeActif(), "Omega")
        }

        function test_outil_nouveau() {
            liste.page.activeCanvasOutils()
            presser(liste, "btnAjouter")
            tryCompare(assistantOutil, "visible", true)
            page(assistantOutil, 0, "Type de travail")
            capture("outil_0")
            presser(assistantOutil, "choix1")
            page(assistantOutil, 1, "Type d’attelage")
            capture("outil_1")
            presser(assistantOutil, "choix0")
            page(assistantOutil, 2, "Type d’attelage")
            verify(!enfant(assistantOutil, "choix1").enabled)
            capture("outil_2")
            presser(assistantOutil, "choix0")
            page(assistantOutil, 3, "Configuration outil")
            capture("outil_3")
            presser(assistantOutil, "choix2")
            page(assistantOutil, 4, "Marque / Modèle")
            saisir(assistantOutil, "champ0", "Agrimo")
            saisir(assistantOutil, "champ1", "S3")
            capture("outil_4")
            presser(assistantOutil, "btnSuivant")
            page(assistantOutil, 5, "Protocole coupure automatique")
            capture("outil_5")
            presser(assistantOutil, "choix4") // Radion, 1 to 9 sections
            page(assistantOutil, 6, "Largeur outil et Sections")
            compare(enfant(assistantOutil, "champ0").text, "12")
            saisir(assistantOutil, "champ0", "6")
            saisir(assistantOutil, "champ2", "12", "9")
            // Too many for the protocol: the alert, and the count its highest.
            tryCompare(alerte, "visible", true)
            compare(findChild(alerte, "TextAlerte").text, "Le protocole Radion peut avoir entre 1 et 9 section(s).")
            mouseClick(findChild(alerte, "BtnOK"))
            tryCompare(alerte, "visible", false)
            compare(enfant(assistantOutil, "champ2").text, "9")
            saisir(assistantOutil, "champ2", "3")
            tryCompare(assistantOutil.page.champs, "length", 6)
            saisir(assistantOutil, "champ5", "2,5")
            capture("outil_6")
            presser(assistantOutil, "btnSuivant")
            page(assistantOutil, 7, "Décalage outil")
            tryVerify(function() { return findChild(assistantOutil, "vueApercu") !== null })
            saisir(assistantOutil, "champ0", "1,5")
            presser(assistantOutil, "cote2")
            // The three section quads lie on the preview's ground.
            compare(assistantOutil.page.quadsSections.length, 3)
            plateformeTest.frames(20, 0.1)
            capture("outil_7")
            presser(assistantOutil, "btnSuivant")
            page(assistantOutil, 8, "Distance attelage")
            saisir(assistantOutil, "champ0", "1,2")
            capture("outil_8")
            presser(assistantOutil, "btnSuivant")
            page(assistantOutil, 9, "Chevauchement")
            compare(enfant(assistantOutil, "textChevauchement").text, "90 %")
            var curseur = enfant(assistantOutil, "sliderChevauchement")
            mouseClick(curseur, curseur.width * 0.5, curseur.height / 2)
            tryVerify(function() { return assistantOutil.page.texteCurseur !== "90 %" })
            var chevauchement = Math.round(curseur.value)
            capture("outil_9")
            presser(assistantOutil, "btnSuivant")
            page(assistantOutil, 10, "Anticipation")
            saisir(assistantOutil, "champ0", "7")
            saisir(assistantOutil, "champ1", "0,5")
            capture("outil_10")
            presser(assistantOutil, "btnSuivant")
            page(assistantOutil, 11, "Résumé outil")
            capture("outil_11")
            resumeLisible(assistantOutil)
            presser(assistantOutil, "btnValider")
            tryCompare(assistantOutil, "visible", false)

            var o = BancAssistants.outil(1)
            compare(o.indexOutil, 1)
            compare(o.typeDeTravail, "Semis")
            compare(o.typeAttelageAvAr, "Arriere")
            compare(o.typeAttelage, "Porte")
            compare(o.typeOutil, "Semoir")
            compare(o.cheminImage, "Outils/Semoir3.png")
            compare(o.marque, "Agrimo")
            compare(o.modele, "S3")
            compare(o.protocole, "Radion")
            compare(o.nbSection, 3)
            compare(o.sections, [2, 2, 2.5])
            compare(o.largeur, 6.5)
            compare(o.largeurTravail, 6.5)
            compare(o.decalage, -1.75) // 1.5 m right of centre: 1.5 - 6.5 / 2
            compare(o.distance, -1.2)
            compare(o.chevauchement, chevauchement)
            compare(o.ouverture, 5)
            compare(o.fermeture, 0.5)
            verify(o.nom.indexOf("Agrimo en 6") === 0)
            tryVerify(function() { return findChild(liste, "ScrollViewOutils1") !== null })
            verify(!BancAssistants.paramEcrit("Outils", "OutilsParam"))
        }

        // A new record saved with nothing active is highlighted, not marked "ACTIF".
        function test_nouveaux_sans_actif() {
            BancAssistants.sansActifs()
            liste.page.activeCanvasVehicules()
            BancAssistants.ouvrirVehicule(10)
            page(assistantVehicule, 10, "Résumé")
            presser(assistantVehicule, "btnValider")
            tryCompare(assistantVehicule, "visible", false)
            tryVerify(function() { return findChild(liste, "ScrollViewSelectVehicule1") !== null })
            compare(liste.page.surbrillanceVehicule, 1)
            for (var i = 0; i < 2; ++i)
                compare(findChild(findChild(liste, "ScrollViewSelectVehicule" + i), "TextEtat").text, "")
            compare(BancAssistants.marqueVehiculeActif(), "")

            liste.page.activeCanvasOutils()
            BancAssistants.ouvrirOutil(11)
            page(assistantOutil, 11, "Résumé outil")
            presser(assistantOutil, "btnValider")
            tryCompare(assistantOutil, "visible", false)
            tryVerify(function() { return findChild(liste, "ScrollViewOutils1") !== null })
            for (i = 0; i < 2; ++i)
                compare(findChild(findChild(liste, "ScrollViewOutils" + i), "TextEtat").text, "")
            compare(BancAssistants.largeurOutilActif(), -1)
        }

        function test_outil_annuler() {
            var avant = BancAssistants.empreinte("Outils", "Outils")
            liste.page.activeCanvasOutils()
            presser(liste, "ScrollViewOutils0")
            presser(liste, "btnModifierOutil")
            page(assistantOutil, 0, "Type de travail")
            for (var i = 0; i < 6; ++i)
                presser(assistantOutil, "btnSuivant")
            page(assistantOutil, 6, "Largeur outil et Sections")
            saisir(assistantOutil, "champ0", "9")
            for (i = 6; i < 11; ++i)
                presser(assistantOutil, "btnSuivant")
            page(assistantOutil, 11, "Résumé outil")
            presser(assistantOutil, "btnAnnuler")
            tryCompare(assistantOutil, "visible", false)
            compare(BancAssistants.empreinte("Outils", "Outils"), avant)
            compare(BancAssistants.largeurOutilActif(), 6)
        }
    }
}
