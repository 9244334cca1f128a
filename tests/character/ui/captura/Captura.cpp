// Shows the advancement page of a level-3 character, without a server, in both themes,
// with the experience panel closed and open, the skills block in the "Todas de Classe"
// view, the feats block with its parameter chooser open, and with the blocking panels over the page after a class change (scrolled to the classes and abilities), and writes one picture of
// each into the folder given.
#include "Aparencia.h"
#include "Campanha.h"
#include "EstadoPersonagem.h"
#include "EstadoRegras.h"
#include "FrmNiveis.h"
#include "Sessao.h"
#include "Stores.h"
#include "Temas.h"

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QTableWidget>
#include <QScrollBar>
#include <QToolButton>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString pasta = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    Uteis::CreateStores();
    TSessao &s = Sessao();
    s.vVersao = QStringLiteral("1.0");
    s.vID_PER = QStringLiteral("7");
    s.vID_CMP = QStringLiteral("0");
    Campanha().vInicio = QStringLiteral("01/02/2024");
    Aparencia::DefinirAreaUtil(QRect(0, 0, 1366, 768));
    Uteis::Store(Uteis::Doc::Ficha).doc.setText(QStringLiteral(
        "[Niveis]\nXPs=1000<I>01/02/2024|1500<C>20/02/2024|500<S>21/02/2024|\n"
        "[Persona]\nIdade=20\nPeso=60\nAltura=1,7\nTendencia1=0\nTendencia2=1\n"));
    TLigacoesNiveis &l = TFrmNiveis::Ligacoes();
    l = TLigacoesNiveis{};

    int falhas = 0;
    for (int tema : {Temas::Medieval, Temas::Outline}) {
        s.vTema = tema;
        Campanha().vAtrPDJ = QString::fromUtf8("Padrão (LdJ)");
        TEstadoPersonagem &e = EstadoPersonagem();
        e = TEstadoPersonagem{};
        e.idRaca = QStringLiteral("3");
        e.PerNome = QStringLiteral("Aria");
        e.niveis = {{"", "DV", "NV", "Classe", "PV"},
                    {"12", "1", "1", "Guerreiro", "10"},
                    {"12", "2", "2", "Guerreiro", "6"},
                    {"5", "3", "1", "Mago", "3"}};
        e.pericias = {QStringList(),
                      {"12", "Escalar", "", "4", "S", "2", "S", "1", "N", "1"},
                      {"20", "Identificar Magia", "", "1", "N", "", "N", "", "S", "1"},
                      {"43", "Ofícios", "Ferreiro", "2", "S", "2", "S", "", "N", ""}};
        e.talentos = {{"ID_TAL", "Origem", "Talentos ou Habilidades", "Tipo", "Edita", "ID_TB", "DV", "", "", ""},
                      {"53", "Guerreiro", "Foco em Arma", "Espada Longa", "S", "", "1", "", "", ""},
                      {"12", "Personagem", "Esquiva", "", "S", "", "1", "", "", ""},
                      {"", "Personagem", "Escolher - Talento", "", "S", "", "3", "", "", ""}};
        e.periciasClasse = QStringLiteral("12,20,43"); // class skills without a rules database
        e.recarregarNiveis = true;
        PersonagemRegras().nivel = 3;
        auto *f = new TFrmNiveis;
        FrmNiveis = f;
        f->SetAjuste(QStringLiteral("0"));
        f->SetXP(QStringLiteral("3000"));
        f->SetPermanentes({"0", "0", "2", "0", "0", "0"});
        f->SetIniciais({"15", "14", "13", "12", "10", "8"});
        f->resize(1366, 768);
        f->show();
        f->TShowTimer();
        f->TResizeTimer();
        for (bool painel : {false, true}) {
            if (painel)
                f->EdtXPClick();
            for (int i = 0; i < 10; ++i)
                QApplication::processEvents();
            const QString nome = QStringLiteral("%1/niveis-%2%3.png").arg(pasta, Temas::Nome(tema),
                                                                         painel ? QStringLiteral("-xp") : QString());
            if (!f->grab().save(nome))
                ++falhas;
        }
        // The skills block in the "Todas de Classe" view, a typed skill picked.
        f->PXP->hide();
        f->RgPrcBoa->setChecked(true);
        emit f->GridPericias->cellClicked(f->GridPericias->rowCount() - 1, 1);
        f->ScrNiv->verticalScrollBar()->setValue(f->Lay04Pericias->y() - 8);
        for (int i = 0; i < 10; ++i)
            QApplication::processEvents();
        if (!f->grab().save(QStringLiteral("%1/niveis-%2-pericias.png").arg(pasta, Temas::Nome(tema))))
            ++falhas;
        // The feats block: an ability row selected, its chooser open over the page.
        {
            const int r = f->GridTAL->rowCount();
            f->GridTAL->setRowCount(r + 1);
            const QStringList linha{"", "Nível 04", "+1 Ponto no Atributo", "Destreza", "N", "", "4", "", "", ""};
            for (int c = 0; c < linha.size(); ++c)
                f->GridTAL->setItem(r, c, new QTableWidgetItem(linha[c]));
            f->TResizeTimer();
            f->GridTALCellClick(r);
            f->ScrNiv->verticalScrollBar()->setValue(f->Lay05Talentos->y() - 8);
            for (int i = 0; i < 10; ++i)
                QApplication::processEvents();
            f->CmbTalTp->showPopup();
            for (int i = 0; i < 20; ++i)
                QApplication::processEvents();
            const QPixmap tela = QGuiApplication::primaryScreen()->grabWindow(0, 0, 0, 1366, 768);
            if (!tela.save(QStringLiteral("%1/niveis-%2-talentos.png").arg(pasta, Temas::Nome(tema))))
                ++falhas;
            f->CmbTalTp->hidePopup();
        }
        f->ScrNiv->verticalScrollBar()->setValue(0);
        // A class just changed: the panels cover all but the classes and initial scores.
        f->PXP->hide();
        Campanha().vAtrPDJ = QString::fromUtf8("Compra de Pontos Padrão (LdM)");
        f->RecontaPontos();
        f->EdtCLasses->setText(QStringLiteral("Ladino"));
        f->EdtDV->setText(QStringLiteral("5"));
        f->BtnSetCla->show();
        f->MostraBloqueio(81);
        f->ScrNiv->verticalScrollBar()->setValue(f->Lay03Classes->y() - 8);
        for (int i = 0; i < 10; ++i)
            QApplication::processEvents();
        if (!f->grab().save(QStringLiteral("%1/niveis-%2-bloqueio.png").arg(pasta, Temas::Nome(tema))))
            ++falhas;
        delete f;
    }
    return falhas;
}
