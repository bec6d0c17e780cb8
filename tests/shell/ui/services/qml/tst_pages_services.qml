import QtQuick
import QtTest
import Tarnis.Fondations
import Tarnis.Coque
import TarnisTest.Services
import "../../../../commun/qml"

Item {
    id: fenetre
    width: 1280
    height: 800

    Item {
        id: principal
        objectName: "CanvasPrincipal"
        anchors.fill: parent
        ObjetScene {}
        PageParametres { id: hote; visible: true }
        CanvasMessageAlerte {}
        CanvasMessageAlerteLogin {}
        CanvasChargement {}
    }

    CasClavier {
        name: "PagesServices"
        when: windowShown

        function trouver(racine, nom) {
            if (racine.objectName === nom)
                return racine
            var enfants = racine.children ? racine.children : []
            for (var i = 0; i < enfants.length; ++i) {
                var t = trouver(enfants[i], nom)
                if (t)
                    return t
            }
            return null
        }
        function frames(n) { plateformeTest.frames(n, 0.02) }
        function slot(nom) { return trouver(hote, nom) }
        function appuyer(racine, nom) {
            var b = trouver(racine, nom)
            verify(b !== null, nom + " introuvable")
            tryVerify(function() { return b.visible && b.enabled && b.width > 0 }, 20000, nom + " non visible")
            // Rows and columns place their children at the next polish.
            waitForItemPolished(b.parent)
            mouseClick(b)
            frames(1)
        }
        function texteDe(racine, nom) { return trouver(racine, nom).text }
        function ligneDe(liste, texte) {
            for (var i = 0; i < liste.contentItem.children.length; ++i) {
                var l = liste.contentItem.children[i]
                if (l.Accessible.name === texte)
                    return l
            }
            return null
        }
        function dessine(item, nom) {
            var image = grabImage(item)
            image.save(AideServices.capture(nom + ".png"))
            var premier = image.pixel(1, 1)
            for (var x = 10; x < item.width; x += 37)
                for (var y = 10; y < item.height; y += 41)
                    if (!Qt.colorEqual(image.pixel(x, y), premier))
                        return true
            return false
        }

        function initTestCase() { frames(2) } // the host binds its buttons at the first frame

        // A file name on the stick holding markup is listed as it is written (before any file
        // is chosen on the stick by the update test); no "/": the stick offers plain names only.
        function test_0_nom_de_fichier_usb_litteral() {
            AideServices.fichiersUsb(["<u>tarnis_0.2.0.apk"])
            appuyer(hote, "btnMaj")
            var maj = slot("CanvasMaj")
            appuyer(maj, "btnUsb")
            var usb = trouver(maj, "CanvasMajUsb")
            appuyer(usb, "btnRechercher")
            var fichiers = trouver(usb, "listeUsb")
            tryVerify(function() { return ligneDe(fichiers, "<u>tarnis_0.2.0.apk") !== null }, 3000)
            var fichier = ligneDe(fichiers, "<u>tarnis_0.2.0.apk")
            litteral(fichier.children[0], "<u>tarnis_0.2.0.apk")
            appuyer(usb, "btnAnnuler")
            AideServices.fichiersUsb(["tarnis_0.2.0.apk"])
            appuyer(hote, "btnWifi")
        }

        function test_1_wifi() {
            appuyer(hote, "btnWifi")
            var page = slot("CanvasWifi")
            verify(page.visible && page.actif)
            frames(15)
            var liste = trouver(page, "listeWifi")
            tryVerify(function() { return ligneDe(liste, "Maison (Enregistré)") !== null }, 20000)
            compare(texteDe(page, "wifiActuel"), "Connecté à Maison")

            // A network that is not saved asks for its password, which reaches the plug-in only.
            mouseClick(ligneDe(liste, "Atelier"))
            appuyer(page, "btnConnexion")
            var login = trouver(principal, "CanvasMessageAlerteLogin")
            tryVerify(function() { return login.visible }, 20000)
            compare(texteDe(login, "TextTitre"), "Connexion à Atelier")
            taper(trouver(login, "InputFieldMDP"), "cle-Wifi-42", "InputFieldMDP")
            appuyer(login, "ButtonOui")
            frames(2)
            compare(AideServices.argument("wifi", "connexionWifi", 0), "Atelier")
            compare(AideServices.argument("wifi", "connexionWifi", 1), "<mot de passe>")
            frames(15)
            tryVerify(function() { return texteDe(page, "wifiActuel") === "Connecté à Atelier" }, 20000)

            // Blanks only: an absent password.
            mouseClick(ligneDe(liste, "Voisin"))
            appuyer(page, "btnConnexion")
            tryVerify(function() { return login.visible }, 20000)
            taper(trouver(login, "InputFieldMDP"), "   ", "InputFieldMDP")
            appuyer(login, "ButtonOui")
            frames(2)
            compare(AideServices.argument("wifi", "connexionWifi", 0), "Voisin")
            compare(AideServices.argument("wifi", "connexionWifi", 1), "<absent>")
            // An unsaved network without a password fails: the alert says so.
            frames(15)
            var alerte = trouver(principal, "CanvasMessageAlerte")
            tryVerify(function() { return alerte.visible }, 20000)
            compare(texteDe(alerte, "TextTitre"), "Échec !")
            appuyer(alerte, "BtnOK")
            verify(!alerte.visible)
            verify(!AideServices.journalContient("cle-Wifi-42"))
            verify(dessine(hote, "capture_wifi"))

            // Another tab: the page stops asking.
            appuyer(hote, "btnVolume")
            verify(!page.actif)
            var etats = AideServices.nombre("wifi", "getEtatWifi")
            frames(150)
            compare(AideServices.nombre("wifi", "getEtatWifi"), etats)
        }

        function test_2_gsm() {
            appuyer(hote, "btnGsm")
            var page = slot("CanvasGsm")
            verify(page.visible && page.actif)
            frames(15)
            var liste = trouver(page, "listeApn")
            tryVerify(function() { return ligneDe(liste, "Internet (internet)") !== null }, 20000)
            tryVerify(function() { return texteDe(page, "labelOperateur") === "Opérateur : Opérateur simulé" }, 20000)
            appuyer(page, "btnScannerApn")
            frames(15)
            tryVerify(function() { var l = ligneDe(liste, "Internet (internet)"); return l && trouver(l, "TextEtat").text === "ACTIF" }, 20000)

            mouseClick(ligneDe(liste, "Pro (pro.apn)"))
            appuyer(page, "btnModifierApn")
            var formulaire = trouver(page, "FormulaireApn")
            verify(formulaire.visible)
            compare(texteDe(formulaire, "labelTitreAjoutModifApn"), "Modifier l'APN (pro.apn)")
            verify(dessine(hote, "capture_gsm"))
            // The host closes the form on a change of tab.
            appuyer(hote, "btnDateHeure")
            verify(!formulaire.visible)
            verify(!page.actif)
            verify(!AideServices.journalContient("pwd="))
        }

        function test_3_date_heure() {
            appuyer(hote, "btnDateHeure")
            var page = slot("CanvasDateHeure")
            verify(page.actif)
            frames(10)
            verify(texteDe(page, "txtDateHeureCourante").indexOf(" - ") > 0)
            tryVerify(function() { return texteDe(page, "txtHeureAuto") === "Heure automatique : OUI" }, 20000)
            var avant = AideServices.nombre("dateHeure", "setDateHeureManuel")
            appuyer(page, "btnDefinirDateHeureManuel")
            compare(AideServices.nombre("dateHeure", "setDateHeureManuel"), avant + 1)
            appuyer(page, "btnDefinirFuseauManuel")
            compare(AideServices.argument("dateHeure", "setFuseauHoraireManuel", 0), "Europe/Paris")
            verify(dessine(hote, "capture_date_heure"))
        }

        function test_4_maj_et_panneaux() {
            verify(AideServices.demarrerServeur(), "serveur de mise à jour local")
            appuyer(hote, "btnMaj")
            var page = slot("CanvasMaj")
            verify(page.visible)
            compare(texteDe(page, "textVersion"), "Version: 0.1.0")
            // The poll finds the newer stable version and offers it.
            tryVerify(function() { frames(1); return trouver(page, "btnMaJInternet").visible }, 10000)
            verify(texteDe(page, "textInfo").indexOf("Une nouvelle version 0.3.0 de Tarnis est diponible.") === 0)
            verify(dessine(hote, "capture_maj"))
            appuyer(page, "btnMaJInternet")
            var chargement = trouver(principal, "CanvasChargement")
            verify(chargement.visible)
            tryVerify(function() { frames(5); return AideServices.nombre("maj", "telechargementApplication") === 1 }, 10000)
            compare(AideServices.argument("maj", "telechargementApplication", 0), "tarnis_0.3.0.apk")
            tryVerify(function() { frames(5); return !chargement.visible }, 10000)
            compare(texteDe(page, "textInfo"), "Mise à jour téléchargée. L'installateur va se lancer.")
            verify(!AideServices.journalContient("4821"))
            appuyer(page, "btnUsb")
            var usb = trouver(page, "CanvasMajUsb")
            verify(usb.visible)
            appuyer(usb, "btnRechercher")
            var liste = trouver(usb, "listeUsb")
            tryVerify(function() { return ligneDe(liste, "tarnis_0.2.0.apk") !== null }, 20000)
            mouseClick(ligneDe(liste, "tarnis_0.2.0.apk"))
            compare(trouver(usb, "btnRechercher").texte, "Installer")
            appuyer(usb, "btnRechercher")
            frames(60)
            compare(AideServices.argument("maj", "mettreAJourDepuisUsb", 0), "tarnis_0.2.0.apk")
            verify(dessine(hote, "capture_usb"))
            appuyer(usb, "btnAnnuler")
            verify(!usb.visible)

            appuyer(page, "btnAncienneVersion")
            var anciennes = trouver(page, "CanvasAncienneVersions")
            verify(anciennes.visible)
            // Installing with nothing chosen downloads nothing.
            appuyer(anciennes, "btnInstaller")
            frames(30)
            compare(AideServices.nombre("maj", "telechargementApplication"), 1)
            // The stable versions, then the beta with the switch.
            var versions = trouver(anciennes, "listeVersions")
            tryVerify(function() { frames(1); return versions.count === 2 }, 10000)
            mouseClick(trouver(anciennes, "toggleBeta"))
            tryVerify(function() { frames(1); return versions.count === 3 }, 10000)
            waitForItemPolished(versions)
            tryVerify(function() { var l = ligneDe(versions, "0.2.0"); return l !== null && l.width > 0 }, 20000)
            var r = ligneDe(versions, "0.2.0")
            mouseClick(r)
            compare(texteDe(anciennes, "textTitre"), "Description de la version 0.2.0")
            compare(texteDe(anciennes, "textDescription"), "Avant")
            verify(dessine(hote, "capture_anciennes_versions"))
            appuyer(anciennes, "btnInstaller")
            tryVerify(function() { frames(5); return AideServices.nombre("maj", "telechargementApplication") === 2 }, 10000)
            compare(AideServices.argument("maj", "telechargementApplication", 0), "tarnis_0.2.0.apk")
            compare(AideServices.argument("maj", "telechargementApplication", 2), "CanvasAncienneVersions")
            tryVerify(function() { frames(5); return !chargement.visible }, 10000)
            compare(texteDe(anciennes, "textTitre"), "Mise à jour téléchargée. L'installateur va se lancer.")
            // Any other tab closes the panels.
            appuyer(hote, "btnWifi")
            verify(!anciennes.visible)
        }

        // What a text draws: a text shown literally is as wide as its characters in its font.
        TextMetrics { id: mesure }
        function dessineComme(texte, caracteres) {
            mesure.font = texte.font
            mesure.text = caracteres
            verify(Math.abs(texte.contentWidth - mesure.advanceWidth) < 2,
                   caracteres + ": " + texte.contentWidth + " px drawn for " + mesure.advanceWidth)
        }
        function litteral(texte, attendu) {
            compare(texte.text, attendu)
            dessineComme(texte, attendu)
        }

        // Names from the network, the update list and the stick hold markup: shown as typed,
        // nothing restyled, no picture fetched.
        function test_6_textes_exterieurs_litteraux() {
            verify(AideServices.textesAvecBalises(), "serveurs locaux")
            // Opened afresh, the page scans.
            appuyer(hote, "btnVolume")
            appuyer(hote, "btnWifi")
            var page = slot("CanvasWifi")
            var liste = trouver(page, "listeWifi")
            tryVerify(function() { frames(5); return ligneDe(liste, "<b>Piege</b>") !== null }, 5000)
            var ligne = ligneDe(liste, "<b>Piege</b>")
            litteral(trouver(ligne, "TextSsid"), "<b>Piege</b>")
            mouseClick(ligne)
            appuyer(page, "btnConnexion")
            var login = trouver(principal, "CanvasMessageAlerteLogin")
            tryVerify(function() { return login.visible }, 3000)
            // The dialog's title is styled: the name reaches it escaped and draws as typed.
            dessineComme(trouver(login, "TextTitre"), "Connexion à <b>Piege</b>")
            appuyer(login, "ButtonNon")

            appuyer(hote, "btnMaj")
            var maj = slot("CanvasMaj")
            appuyer(maj, "btnAncienneVersion")
            var anciennes = trouver(maj, "CanvasAncienneVersions")
            var versions = trouver(anciennes, "listeVersions")
            tryVerify(function() { frames(1); var l = ligneDe(versions, "0.2.0"); return l !== null && l.width > 0 }, 10000)
            mouseClick(ligneDe(versions, "0.2.0"))
            var description = trouver(anciennes, "textDescription")
            tryVerify(function() { return description.text.indexOf("<img") === 0 }, 3000)
            verify(description.contentWidth > 300, "the tags drawn as characters: " + description.contentWidth)
            waitForRendering(anciennes)
            frames(30)
            wait(0)
            compare(AideServices.appelsEspion(), 0, "a description's picture was fetched")
            appuyer(anciennes, "btnAnnuler")
            verify(dessine(hote, "capture_textes_balises"))
        }

        function test_5_a_propos() {
            var s = slot("CanvasAPropos")
            s.children[0].page.Ouvrir()
            verify(s.visible)
            var liste = trouver(s, "listeCredits")
            tryVerify(function() { return liste.count === 6 }, 20000)
            compare(texteDe(s, "textNomVersion"), "Tarnis 0.1.0")
            tryVerify(function() { return dessine(s, "capture_a_propos") }, 20000)
            appuyer(s, "btnFermer")
            verify(!s.visible)
        }
    }
}
