// The action list widget: each item at its own place, named by its style, with its three
// lines; a click hands the item on; the theme's sheet paints each style differently.
#include "LbGrid.h"
#include "Sessao.h"
#include "Temas.h"
#include "Espera.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Acoes;

namespace {

TItemLista Item(int tag, const QString &id, const QString &nome, const QString &linha2, const QString &estilo,
                int altura, int topo, const QString &condicao = {})
{
    TItemLista i;
    i.tag = tag;
    i.tagString = id;
    i.nome = nome;
    i.linha2 = linha2;
    i.estilo = estilo;
    i.altura = altura;
    i.topo = topo;
    i.condicao = condicao;
    return i;
}

// A list as the listing gives it for a character with a few effects on.
TModeloLista Exemplo(const QString &t)
{
    TModeloLista m;
    m.itens = {
        Item(2, "130", "Atordoado", "Restam: 3 Rodadas", "StyleAtivo" + t, 37, 0),
        Item(2, "131", "Cego", "Tempo: Nenhuma (Gera Ataque de Oportunidade)", "StyleInativo" + t, 37, 61),
        Item(1, "20", "Agarrado e Imobilizado", "", "Separador" + t, 30, 122),
        Item(3, "149", "Agarrado", "Tempo: Nenhuma", "StyleInativo" + t, 37, 153),
        Item(4, "1000", "Ataque Poderoso (Talento)", "Restam: 999 Rodadas", "StyleAtivo" + t + "2", 54, 214,
             QString::fromUtf8("Condição: Com arma de duas mãos")),
        Item(4, "12001", "Couro Grosso (Característica)", "Tempo: Livre", "StyleInativo" + t + "2", 37, 275),
        Item(5, "8002", "Pele de Pedra (Item)", "Tempo: Padrão", "StyleInativo" + t, 37, 336),
        Item(98, "0", "Limpar os Favoritos", "Limpa esta Lista", "StyleInativo" + t, 37, 397),
    };
    m.altura = 458;
    return m;
}

QString Texto(QFrame *caixa, const char *nome)
{
    auto *l = caixa->findChild<QLabel *>(QString::fromLatin1(nome));
    return l ? l->text() : QStringLiteral("-");
}

}

TEST(LbGrid, ItemsSitAtTheirOffsetsAndAClickHandsTheItemOn)
{
    Sessao().vTema = 2;
    TLbGrid lista;
    lista.resize(400, 300);
    lista.show();
    QList<QString> clicados;
    lista.AoClicar = [&clicados](const TItemLista &i) { clicados << QString::number(i.tag) + ":" + i.tagString; };
    lista.Mostra(Exemplo("O"));
    ASSERT_NE(lista.Item(7), nullptr);
    EXPECT_EQ(lista.Item(8), nullptr);
    EXPECT_EQ(lista.Item(4)->geometry(), QRect(0, 214, 375, 54));
    EXPECT_EQ(lista.Item(2)->geometry(), QRect(0, 122, 375, 30));
    EXPECT_EQ(lista.widget()->height(), 458);
    EXPECT_EQ(lista.Item(4)->property("estilo").toString(), "StyleAtivoO2");
    EXPECT_EQ(Texto(lista.Item(4), "NOME"), "Ataque Poderoso (Talento)");
    EXPECT_EQ(Texto(lista.Item(4), "LBM"), "Restam: 999 Rodadas");
    EXPECT_EQ(Texto(lista.Item(4), "LBB"), QString::fromUtf8("Condição: Com arma de duas mãos"));
    EXPECT_EQ(Texto(lista.Item(1), "LBB"), "-");
    EXPECT_EQ(Texto(lista.Item(2), "LBM"), "-");

    QTest::mouseClick(lista.Item(4), Qt::LeftButton, {}, QPoint(20, 10));
    QTest::mouseClick(lista.Item(7), Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_EQ(clicados, (QList<QString>{"4:1000", "98:0"}));

    // A wider list widens every item; a new listing replaces the old one.
    lista.resize(500, 300);
    EXPECT_EQ(lista.Item(0)->width(), 475);
    TModeloLista um;
    um.itens = {Item(2, "7", "Nova", "Tempo: Livre", "StyleInativoO", 37, 0)};
    um.altura = 61;
    lista.Mostra(um);
    EXPECT_EQ(lista.findChildren<QFrame *>(QRegularExpression("^Item")).size(), 1);
    EXPECT_EQ(Texto(lista.Item(0), "NOME"), "Nova");
    EXPECT_TRUE(lista.widget()->updatesEnabled());
}

TEST(LbGrid, TheTimerListsTheCategoryOnShowAgain)
{
    Sessao().vTema = 2;
    TLbGrid lista;
    QStringList pedidos;
    int n = 0;
    lista.Listagem = [&](const QString &raiz, const QString &busca) {
        pedidos << raiz + "/" + busca;
        TModeloLista m;
        for (int i = 0; i <= n; ++i)
            m.itens << Item(2, QString::number(i), "A", "Tempo: Livre", "StyleInativoO", 37, 61 * i);
        m.altura = 61 * (n + 1);
        ++n;
        return m;
    };
    lista.TListarTimer(); // nothing listed yet: nothing to list again
    EXPECT_TRUE(pedidos.isEmpty());
    lista.Listar("90", "olho");
    lista.TListar->start();
    ESPERA_IGUAL(pedidos.size(), 2, 5000);
    EXPECT_EQ(pedidos, (QStringList{"90/olho", "90/olho"}));
    EXPECT_EQ(lista.Modelo().itens.size(), 2);
    EXPECT_FALSE(lista.TListar->isActive());
}

TEST(LbGrid, EachThemePaintsOnAndOffItemsApart)
{
    for (int tema : {1, 2}) {
        Sessao().vTema = tema;
        QWidget janela;
        janela.setStyleSheet(Temas::Folha(tema));
        auto *lista = new TLbGrid(&janela);
        lista->setGeometry(0, 0, 420, 500);
        janela.resize(420, 500);
        janela.show();
        lista->Mostra(Exemplo(tema == 1 ? "M" : "O"));
        QCoreApplication::processEvents();
        const QImage img = janela.grab().toImage();
        // The left edge at mid-height: the line of an item (indented under a heading), the
        // fill of a heading.
        auto fundo = [&](int i) {
            QFrame *f = lista->Item(i);
            const int x = f->property("estilo").toString().endsWith('2') ? 18 : 0;
            return img.pixelColor(f->mapTo(&janela, QPoint(x, f->height() / 2)));
        };
        // On, off and the heading each look apart, in the theme's own colours.
        EXPECT_NE(fundo(0), fundo(1)) << tema;
        EXPECT_NE(fundo(2), fundo(1)) << tema;
        for (int i = 0; i < 8; ++i)
            EXPECT_TRUE(Temas::Paleta(tema).contains(fundo(i))) << tema << " item " << i;
    }
}

// Pictures of the list in both themes at 1366x768, for a person to look at: written only
// when TAVRO_CAPTURAS names a folder.
TEST(LbGrid, DISABLED_Capturas)
{
    const QString pasta = qEnvironmentVariable("TAVRO_CAPTURAS");
    if (pasta.isEmpty())
        GTEST_SKIP() << "TAVRO_CAPTURAS not set";
    for (int tema : {1, 2}) {
        Sessao().vTema = tema;
        QWidget janela;
        janela.setStyleSheet(Temas::Folha(tema));
        janela.setAutoFillBackground(true);
        janela.setPalette(QPalette(tema == 1 ? Temas::Couro : Temas::Papel));
        auto *lista = new TLbGrid(&janela);
        lista->setGeometry(20, 20, 460, 728);
        janela.resize(1366, 768);
        janela.show();
        lista->Mostra(Exemplo(tema == 1 ? "M" : "O"));
        QCoreApplication::processEvents();
        EXPECT_TRUE(janela.grab().save(pasta + QStringLiteral("/lbgrid-tema%1.png").arg(tema)));
    }
}
