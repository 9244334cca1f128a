// The dialog as drawn: each theme's frame and fill reach the screen.

#include "HubListas.h"
#include "Mensagem.h"
#include "Respostas.h"
#include "Sessao.h"
#include "Temas.h"

#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <gtest/gtest.h>

namespace {

// Set TAVRO_SCREENS to a folder to keep the pictures for a look.
void Guardar(const QImage &img, const char *nome)
{
    const QString pasta = qEnvironmentVariable("TAVRO_SCREENS");
    if (!pasta.isEmpty())
        img.save(pasta + QLatin1Char('/') + QLatin1String(nome));
}

TEST(Aparencia, EachThemeDrawsItsFrameAndFill)
{
    const struct { int tema; QColor borda; QColor fundo; const char *arquivo; } casos[] = {
        {Temas::Medieval, Temas::Sela, QColor(), "mensagem-medieval.png"},
        {Temas::Outline, Qt::black, Temas::Papel, "mensagem-outline.png"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.arquivo);
        Sessao() = TSessao{};
        Sessao().vTema = caso.tema;
        TRespostas tabela;
        TMensagem dialogo;
        dialogo.SetRespostas(&tabela);
        dialogo.SetTela(QSize(1280, 1024));
        dialogo.Pergunta(QStringLiteral("Deseja remover o personagem da campanha?\rOs itens dele voltam ao mestre."),
                         QStringLiteral("Sim"), QString(), QStringLiteral("Não"), 40);
        const QImage img = dialogo.grab().toImage();
        Guardar(img, caso.arquivo);

        // Middle of the left edge: the panel's frame; just inside the frame, left of the icon: the fill.
        EXPECT_EQ(img.pixelColor(2, img.height() / 2).name(), caso.borda.name());
        if (caso.fundo.isValid())
            EXPECT_EQ(img.pixelColor(8, 12).name(), caso.fundo.name());
        else // the parchment picture: light and warm
            EXPECT_GT(img.pixelColor(8, 12).red(), img.pixelColor(8, 12).blue());
    }

    Sessao().vTema = Temas::Medieval;
    TMensagem quantidade;
    quantidade.SetTela(QSize(1280, 1024));
    quantidade.Pergunta(QStringLiteral("Quantas criaturas do grupo atacam?"), QStringLiteral("<GRP>6</GRP>"), QString(),
                        QStringLiteral("Rolar"), 241);
    Guardar(quantidade.grab().toImage(), "mensagem-quantidade.png");
    EXPECT_EQ(quantidade.CmbQtd->currentText(), QStringLiteral("6"));
}

TEST(Aparencia, TheHubsNewEntryButtonHasRoomForItsSign)
{
    for (int tema : {Temas::Medieval, Temas::Outline}) {
        SCOPED_TRACE(tema);
        QWidget janela;
        janela.setStyleSheet(Temas::Folha(tema));
        THubListas hub(&janela);
        janela.resize(480, 900);
        hub.resize(480, 900);
        janela.show();
        hub.ActListar();
        QPushButton *novo = hub.BtnNovo;
        QStyleOptionButton opcao;
        opcao.initFrom(novo);
        opcao.text = novo->text();
        const QRect conteudo = novo->style()->subElementRect(QStyle::SE_PushButtonContents, &opcao, novo);
        // The button's padding once left the "+" a one-pixel sliver.
        EXPECT_GE(conteudo.width(), novo->fontMetrics().horizontalAdvance(novo->text()));
    }
}

TEST(Aparencia, ListsToChooseFromDrawTheirArrowInTheThemesColour)
{
    const struct { int tema; QColor seta; } casos[] = {{Temas::Medieval, Temas::Sela}, {Temas::Outline, Qt::black}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.tema);
        QWidget janela;
        janela.setStyleSheet(Temas::Folha(caso.tema));
        QComboBox lista(&janela);
        lista.resize(200, 30);
        janela.resize(220, 40);
        janela.show();
        const QImage img = lista.grab().toImage();
        // The arrow is drawn from the theme's own picture inside the field's border.
        int pontos = 0;
        for (int x = img.width() - 20; x < img.width() - 2; ++x)
            for (int y = 2; y < img.height() - 2; ++y)
                pontos += img.pixelColor(x, y).name() == caso.seta.name();
        EXPECT_GE(pontos, 10);
    }
}

}
