import QtQuick
import QtTest
import Tarnis.Fondations

// A carousel of pages with its dots, snap and page widths.
Item {
    id: racine
    width: 1280
    height: 800

    Flickable {
        id: vue
        width: 800
        height: 300
        contentWidth: pages.width
        contentHeight: 300
        Row {
            id: pages
            PagesAutoWidth { viewport: vue }
            Rectangle { objectName: "PageParametresGuidage"; height: 300; width: 10; color: "red" }
            Rectangle { objectName: "PageGPS"; height: 300; width: 10; color: "green" }
            Rectangle { objectName: "PageNtrip"; height: 300; width: 10; color: "blue" }
        }
    }
    Text { id: titre; y: 320; textFormat: Text.PlainText }
    Row { id: points; y: 360; spacing: 8 }
    Component {
        id: modelePoint
        Rectangle {
            width: 30; height: 30; radius: 15
            Text { textFormat: Text.PlainText; y: 32 }
        }
    }
    DotsPageIndicator {
        id: indicateur
        visible: false
        scrollRect: vue
        pagesParent: pages
        dotTemplate: modelePoint
        dotsParent: points
        textTitre: titre
    }

    Component {
        id: modelePage
        Rectangle { objectName: "PageAjoutee"; height: 300; width: 10 }
    }

    TestCase {
        name: "Carrousel"
        when: windowShown

        function test_pagesAutoWidthEtPoints() {
            plateformeTest.frames(1, 1 / 120)
            for (var i = 0; i < pages.children.length; ++i)
                compare(pages.children[i].width, 800)
            indicateur.visible = true
            compare(indicateur.activePageCount, 3)
            compare(titre.text, "Parametres Guidage")
            // The third dot: two hops, ending exactly on the last page.
            mouseClick(indicateur.dot(2))
            plateformeTest.frames(80, 1 / 120)
            compare(vue.contentX, vue.contentWidth - vue.width)
            compare(indicateur.pageSurlignee, 2)
            compare(titre.text, "Ntrip")

            var p = createTemporaryObject(modelePage, pages)
            compare(p.width, 800)
            indicateur.visible = false
        }

        function test_sansPageActive() {
            for (var i = 0; i < pages.children.length; ++i)
                pages.children[i].visible = false
            indicateur.visible = true
            compare(indicateur.activePageCount, 0)
            compare(titre.text, "Aucun paramètre de guidage disponible")
            compare(points.children.length, 0)
            indicateur.visible = false
            for (i = 0; i < pages.children.length; ++i)
                pages.children[i].visible = true
        }
    }
}
