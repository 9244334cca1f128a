// Shows the identity page of a level-1 character, without a server, in both themes, at
// the top, at the bottom and on its campaign page, with the mandatory band of an
// incomplete save, and writes one picture of each into the folder given.
#include "Aparencia.h"
#include "Campanha.h"
#include "EstadoPersonagem.h"
#include "EstadoRegras.h"
#include "FrmPersona.h"
#include "Sessao.h"
#include "Stores.h"
#include "Temas.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString pasta = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    Uteis::CreateStores();
    TSessao &s = Sessao();
    s.vVersao = QStringLiteral("1.0");
    s.vID_PER = QStringLiteral("7");
    s.vID_CMP = QStringLiteral("3");
    TCampanha &c = Campanha();
    c.vNomeCampanha = QStringLiteral("Marca do Norte");
    c.vResumoRegras = QStringLiteral("Raças: todas.\nAtributos: compra de pontos (32).\nPontos de vida: máximo no 1º nível.");
    c.vCaracteristicas = 2;
    c.vDefeitos = 1;
    Aparencia::DefinirAreaUtil(QRect(0, 0, 1366, 768));
    TLigacoesPersona &l = TFrmPersona::Ligacoes();
    l = TLigacoesPersona{};
    l.ServerSave = [](const QString &, const QString &, const QStringList &) {};
    l.GravaFicha = [] { return true; };
    l.GravaConf = [] { return true; };
    int falhas = 0;
    for (int tema : {Temas::Medieval, Temas::Outline}) {
        s.vTema = tema;
        Uteis::Store(Uteis::Doc::Ficha).doc.setText(QStringLiteral(
            "[Persona]\nIdade=22\nAltura=1,70\nTendencia1=0\nTendencia2=0\nSexo=1\nApelido=Ari\n"
            "Titulo=Guarda da ponte\nAniversario=05/03/1350\nCorCabeloC=Ruivo\nCorOlhosC=Verde\nCarcact01=Corajosa\n"));
        TEstadoPersonagem &e = EstadoPersonagem();
        e = TEstadoPersonagem{};
        e.idRaca = QStringLiteral("1");
        e.nomeRaca = QStringLiteral("Humano");
        e.PerNome = QStringLiteral("Aria");
        e.idiomas = {{"ID", "Idioma", "Origem"}, {"1", "Comum", "Básico"}, {"4", "Élfico", "Bônus de Int"}};
        e.idiomasEscolha = QStringLiteral("Anão,Orc,Dracônico");
        e.divindade = QStringLiteral("Heironeous");
        e.registroPersonagem = QStringLiteral(
            "<ANOTACOES><Natal>Porto Alto</Natal><Lema>Honra acima de tudo</Lema>"
            "<Historia>Cresceu nas docas e entrou para a guarda aos dezesseis anos.</Historia></ANOTACOES>");
        e.recarregarIdentidade = true;
        PersonagemRegras().tamanho = 4;
        auto *f = new TFrmPersona;
        FrmPersona = f;
        f->resize(1366, 768);
        f->show();
        f->TShowTimer();
        f->TResizeTimer();
        // A save without the weight: the yellow band.
        f->EdtApelido->setText(QStringLiteral("Ari"));
        f->BtnSalvarClick();
        const auto foto = [&](const char *nome) {
            for (int i = 0; i < 10; ++i)
                QApplication::processEvents();
            if (!f->grab().save(QStringLiteral("%1/persona-%2-%3.png").arg(pasta, Temas::Nome(tema), QLatin1String(nome))))
                ++falhas;
        };
        foto("topo");
        f->ScrCaract->verticalScrollBar()->setValue(f->ScrCaract->verticalScrollBar()->maximum() / 2);
        foto("meio");
        f->ScrCaract->verticalScrollBar()->setValue(f->ScrCaract->verticalScrollBar()->maximum());
        foto("fim");
        f->MontaCMP();
        f->ActCMP();
        foto("campanha");
        delete f;
    }
    return falhas;
}
