import QtQuick
import QtTest
import Tarnis.Ntrip
import TarnisTest.Ntrip
import "../../../commun/qml"

Item {
    width: 1280
    height: 800

    PageNtrip { id: page }

    CasClavier {
        name: "PageNtrip"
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
        function editeurQml() { return trouver(page, "canvasAJoutNtrip") }
        function champ(nom) { return trouver(editeurQml(), nom) }
        function statut() { return trouver(page, "textErreur").text }
        // List rows are made, then sized, once the list has laid itself out.
        function attendre(racine, nom) {
            tryVerify(function() { var t = trouver(racine, nom); return t !== null && t.width > 0 }, 20000, nom)
            return trouver(racine, nom)
        }
        // Typed like a user, then Return ends the edit (so would the loss of focus).
        function saisir(nom, texte) {
            var c = champ(nom)
            verify(c.enabled, nom + " verrouillé")
            taper(c, texte, nom)
            focaliser(c, nom)
            keyClick(Qt.Key_Return)
        }
        // The connect/disconnect lock is held 100 ms after a close, on the hand-driven clock.
        function pause() { plateformeTest.frames(3, 0.05) }
        function cliquer(nom) {
            var b = trouver(page, nom)
            verify(b && b.visible && b.enabled, nom)
            mouseClick(b)
            plateformeTest.frames(1, 0.02) // question routines poll once per frame
        }

        function test_1_boutons_sans_profil() {
            page.param.Afficher()
            waitForRendering(page)
            verify(page.visible)
            compare(trouver(page, "textEtatConnexion").text, "Déconnecté")
            compare(trouver(page, "imageNtripConnect").color, Qt.rgba(1, 0, 0, 1))

            cliquer("btnConnexionNtrip")
            pause()
            tryCompare(trouver(page, "textErreur"), "text", "Erreur : Aucun profil NTRIP sélectionner")
            cliquer("btnDeconnexion")
            compare(statut(), "Aucune connexion NTRIP en cours.")

            var alerte = trouver(page, "canvasMessageAlerte")
            cliquer("btnModifNtrip")
            verify(alerte.visible)
            compare(page.param.alerteTexte, "Aucun profil NTRIP est sélectionner.")
            cliquer("btnOk")
            verify(!alerte.visible)
            cliquer("btnSupprNtip")
            verify(alerte.visible)
            compare(page.param.alerteTexte, "Aucun profil NTRIP sélectionner.")
            cliquer("btnOk")

            cliquer("btnExportLogs")
            verify(alerte.visible)
            compare(page.param.questionTexte, "Voulez-vous vraiment envoyer les logs ntrip ?")
            cliquer("btnNon")
            verify(!alerte.visible)
            verify(!trouver(page, "objetLoadingPanel").visible)
            verify(trouver(page, "btnExportLogs").enabled)
            cliquer("btnSupprLogs")
            compare(page.param.questionTexte, "Voulez-vous vraiment supprimer les logs ntrip ?")
            cliquer("btnOui")
            verify(!alerte.visible)
        }

        function test_2_ajout_par_la_table_des_sources() {
            var port = AideNtrip.demarrerCaster()
            verify(port > 0)
            cliquer("btnNouvelleConnexion")
            verify(editeurQml().visible)
            verify(!champ("inputField_Port").enabled)
            verify(!champ("inputField_Utilisateur").enabled)
            verify(!champ("inputField_MotDePasse").enabled)
            compare(champ("inputField_MotDePasse").echoMode, TextInput.Password)

            // No correction network configured: any host, the port typed by the user.
            saisir("inputField_Url", "127.0.0.1")
            saisir("inputField_Port", String(port))
            tryCompare(champ("textErreur"), "text", "Connexion réussie, récupération des points de montage ...")
            tryVerify(function() { return AideNtrip.requete() === "GET / HTTP/1.1\r\nUser-Agent: NTRIP Oskel\r\n\r\n" })

            // Typing goes on while the caster answers: the answer must not wipe it.
            taper(champ("inputField_PointDeMontage"), "MA", "inputField_PointDeMontage")
            AideNtrip.envoyer("SOURCETABLE 200 OK\r\nSTR;MAC31;a\r\nSTR;NEAR;b\r\nENDSOURCETABLE\r\n")
            AideNtrip.fermer()
            tryCompare(champ("objetScrollView"), "visible", true)
            compare(champ("inputField_PointDeMontage").text, "MA")
            compare(attendre(editeurQml(), "ScrollViewPointDeMontage0").children[0].text, "MAC31")
            mouseClick(attendre(editeurQml(), "ScrollViewPointDeMontage1"))
            compare(champ("inputField_PointDeMontage").text, "NEAR")
            compare(champ("ScrollViewPointDeMontage1").color, Qt.rgba(0.8, 0.8, 0.8, 1))
            saisir("inputField_Utilisateur", "agri")
            saisir("inputField_MotDePasse", "pw")
            mouseClick(champ("btnValider"))
            verify(!editeurQml().visible)
            compare(AideNtrip.nombreProfils(), 1)
            compare(AideNtrip.motDePasse(0), "pw")

            // The new profile connects at once.
            var ligne = attendre(page, "ScrollViewNtrip0")
            compare(trouver(ligne, "TextPointDeMontage").text, "NEAR")
            compare(trouver(ligne, "TextUtilisateur").text, "agri")
            pause()
            tryVerify(function() { return AideNtrip.requete().indexOf("Authorization: Basic YWdyaTpwdw==") > 0 })
            compare(AideNtrip.requete(), "GET /NEAR HTTP/1.1\r\nUser-Agent: NTRIP Oskel\r\nAuthorization: Basic YWdyaTpwdw==\r\n\r\n")
            AideNtrip.envoyer("ICY 200 OK\r\n\r\n")
            tryCompare(trouver(page, "textErreur"), "text", "Connecté sur NEAR")
            compare(trouver(page, "textEtatConnexion").text, "Connecté")
            compare(trouver(page, "textInfoPointDeMontage").text, "NEAR")
            compare(trouver(page, "imageNtripConnect").color, Qt.rgba(0, 1, 0, 1))
            compare(trouver(trouver(page, "ScrollViewNtrip0"), "TextEtat").text, "ACTIF")
        }

        function test_3_modification_garde_le_mot_de_passe() {
            // A press highlights its row in place: the list is not rebuilt (nor scrolled back).
            var ligne = attendre(page, "ScrollViewNtrip0")
            mouseClick(ligne)
            compare(ligne.color, Qt.rgba(0.8, 0.8, 0.8, 1))
            verify(trouver(page, "ScrollViewNtrip0") === ligne)
            cliquer("btnModifNtrip")
            verify(editeurQml().visible)
            compare(champ("inputField_Url").text, "127.0.0.1")
            compare(champ("inputField_Utilisateur").text, "agri")
            compare(champ("inputField_PointDeMontage").text, "NEAR")
            compare(champ("inputField_MotDePasse").text, "")
            // Passing through the empty password input is no new password.
            focaliser(champ("inputField_MotDePasse"), "inputField_MotDePasse")
            var utilisateur = champ("inputField_Utilisateur")
            taper(utilisateur, "2", "inputField_Utilisateur")
            focaliser(utilisateur, "inputField_Utilisateur")
            keyClick(Qt.Key_Return)
            mouseClick(champ("btnValider"))
            verify(!editeurQml().visible)
            compare(AideNtrip.motDePasse(0), "pw")
            compare(trouver(trouver(page, "ScrollViewNtrip0"), "TextUtilisateur").text, "agri2")

            cliquer("btnDeconnexion")
            pause()
            compare(statut(), "Déconnecté")
            compare(trouver(page, "textEtatConnexion").text, "Déconnecté")
            cliquer("btnQuitter")
            verify(!page.visible)
        }
    }
}
