// Shows the equipment page of a small character, without a server, in both themes, on
// each of its three tabs and in the ledger's three operation layouts, and writes one
// picture of each into the folder given.
#include "Aparencia.h"
#include "Campanha.h"
#include "EstadoPersonagem.h"
#include "EstadoRegras.h"
#include "FrmItens.h"
#include "RecordText.h"
#include "Sessao.h"
#include "Stores.h"
#include "Temas.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QRegularExpression>
#include <QTabWidget>

namespace {

// A ledger held in memory. The cells of a row are its ID, the item's ID, the name, the quantity,
// the origin, the value and the direction of the money, and Linhas maps them to column names by
// position.
struct Livro : IFonteItens {
    QList<QStringList> linhas{{"1", "1", "Recursos Iniciais (Entrada)", "", "D", "150.00", "E"},
                              {"2", "10", "Capa da Resistência +1", "1", "C", "1000.00", "S"},
                              {"3", "11", "Cota de Malha", "1", "C", "150.00", "S"},
                              {"4", "12", "Anel de Proteção +1", "1", "A", "", ""},
                              {"5", "14", "Espada Longa", "1", "C", "15.00", "S"},
                              {"6", "15", "Adaga", "2", "C", "4.00", "S"},
                              {"7", "16", "Escudo Pesado de Madeira", "1", "C", "7.00", "S"}};
    // Only a condition that begins with "ID > n and ID_PER" is answered, which is the request for
    // rows after a known one. Any other condition gets an empty text, meaning no rows.
    QString Linhas(const QString &campos, const QString &condicao, const QString &) override
    {
        const QRegularExpressionMatch m = QRegularExpression("^ID > (\\d+) and ID_PER").match(condicao);
        if (!m.hasMatch())
            return {};
        RecordText::Writer w;
        for (const QStringList &l : linhas) {
            // Rows up to the given ID are skipped. With "ID > 4" the rows 5, 6 and 7 are written,
            // and with "ID > 7" nothing is.
            if (l[0].toInt() <= m.captured(1).toInt())
                continue;
            w.beginRow();
            const QHash<QString, QString> v{{"ID", l[0]},     {"ID_ITEM", l[1]}, {"ITEM", l[2]}, {"QTDE", l[3]},
                                            {"ATUAL", l[3]},  {"ORIGEM", l[4]},  {"CARGA", "S"}, {"FLUTUA", "N"},
                                            {"VALOR", l[5]},  {"SOMA", l[6]},    {"PERCENTUAL", "100"}};
            // Columns are written in the order the caller asked for them. A name missing from the
            // hash is still written, with an empty value, so the row keeps its shape.
            for (const QString &c : campos.split(','))
                w.column(c, v.value(c));
            w.endRow();
        }
        return w.take();
    }
    QString NomePersonagem(const QString &) override { return {}; }
    QString InicialClasse(const QString &) override { return {}; }
    QJsonValue CriarRecursosIniciais(const QString &, const QString &) override { return {}; }
    void GravaColuna(const QString &, const QString &, const QString &) override {}
    bool GravaFicha() override { return true; }
    int RollDie(int) override { return 1; }
};

// The keys are the item IDs in the second cell of the ledger rows, so an item added there needs an
// entry here to have a slot or a weight. An unknown item or column reads as empty, such as the
// PESO of item 12.
struct Catalogo : ICatalogoItens {
    QHash<QString, QHash<QString, QString>> itens{
        {"10", {{"ESPACO", "Ombros"}, {"PESO", "0,5"}}},
        {"11", {{"ESPACO", "Torso Sobre"}, {"CLASSIFICACAO", "Armadura Média"}, {"PESO", "20"}}},
        {"12", {{"ESPACO", "Dedo"}}},
        {"14", {{"BASE", "CC"}, {"SIMILAR", "Espada"}, {"PESO", "2"}}},
        {"15", {{"BASE", "AA"}, {"SIMILAR", "Adaga"}, {"PESO", "0,5"}}},
        {"16", {{"CLASSIFICACAO", "Escudo"}, {"PESO", "5"}}},
    };
    QString Item(const QString &id, const QString &coluna) const override { return itens.value(id).value(coluna); }
    QString Material(const QString &, const QString &) const override { return {}; }
    // The limits are the same whatever number is passed in, so the load shown depends on the items
    // and money alone.
    TLimitesCarga Limites(int) const override { return {50, 100, 150}; }
};

struct Espacos : IFonteEspacos {
    QString Desloca(const QString &) override { return {}; }
    bool GravaFicha() override { return true; }
};

}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString pasta = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    Uteis::CreateStores();
    TSessao &s = Sessao();
    s.vVersao = QStringLiteral("1.0");
    s.vID_PER = QStringLiteral("7");
    s.vID_CMP = QStringLiteral("0");
    Aparencia::DefinirAreaUtil(QRect(0, 0, 1366, 768));
    Livro livro;
    Catalogo catalogo;
    Espacos espacos;
    TLigacoesItens &l = TFrmItens::Ligacoes();
    // The hooks are shared by every page of this type. Clearing them first leaves just those set
    // below.
    l = TLigacoesItens{};
    // The page receives plain pointers to locals of main. They stay valid because each page is
    // deleted within its loop pass.
    l.fonteItens = &livro;
    l.fonteEspacos = &espacos;
    l.catalogo = &catalogo;
    l.CalculaATQ = [](TFrmItens &, const QString &) { return QStringList(); };

    int falhas = 0;
    for (int tema : {Temas::Medieval, Temas::Outline}) {
        s.vTema = tema;
        EstadoPersonagem() = TEstadoPersonagem{};
        EstadoPersonagem().PerNome = QStringLiteral("Aria");
        EstadoPersonagem().idRaca = QStringLiteral("3");
        EstadoPersonagem().niveis = {{"", "DV", "NV", "Classe", "PV"}, {"12", "1", "1", "Guerreiro", "10"}};
        // The sheet has to agree with the ledger: the names under Espaco are item names from
        // Livro, and the second attack starts with 14, the item ID of the long sword. QTD must
        // match the number of ATQ lines.
        Uteis::Store(Uteis::Doc::Ficha).doc.setText(QStringLiteral(
            "[Persona]\nTamanho=4\nPOTotal=1200\nCargaPO=True\nIdade=20\nPeso=60\nAltura=1,7\nTendencia1=0\n"
            "Tendencia2=1\n"
            "[Espaco]\nOmbros=Capa da Resistência +1\nTorsoSobre=Cota de Malha\nDedo1=Anel de Proteção +1\n"
            "Escudo=Escudo Pesado de Madeira\n"
            "[Ataques]\nQTD=3\nATQ_01=727|Ataque Desarmado|Hábil|BA||||\nATQ_02=14|Espada Longa|Hábil|BA|1||\n"
            "ATQ_03=#|Arma Improvisada|InábilS|UN|||Médio/Con/Per/1/d4/|\n"));
        auto *f = new TFrmItens;
        FrmItens = f;
        f->resize(1366, 768);
        f->show();
        f->resize(1366, 768);
        // The assembly is stepped by hand instead of by a timer. It stops as soon as the assembly
        // reports it is done, and the limit of 20 steps keeps a stuck one from hanging the run.
        for (int i = 0; f->Monta().EmAndamento() && i < 20; ++i)
            f->Monta().Tick();
        f->TResizeTimer();
        f->MontaATQ();
        for (QWidget *aba : {f->TabITM, f->TabESP, f->TabATQ}) {
            f->TCITMFIN->setCurrentWidget(aba);
            if (aba == f->TabATQ)
                f->GridATQCellClick(3);
            for (int i = 0; i < 10; ++i)
                QApplication::processEvents();
            // The tab's object name tells the three files of a theme apart, so two tabs with the
            // same name would overwrite each other's picture.
            const QString nome = QStringLiteral("%1/itens-%2-%3.png").arg(pasta, Temas::Nome(tema), aba->objectName());
            if (!f->grab().save(nome))
                ++falhas;
        }
        // The operation panel's three layouts: an item (with the catalogue's categories
        // over the ledger), a money entry and a money transfer.
        f->TCITMFIN->setCurrentWidget(f->TabITM);
        Sessao().FormReady = true;
        // The extra word "operacao" in the file name keeps these pictures apart from the tab
        // pictures. Failures add to the same count.
        const auto foto = [&](const char *layout) {
            for (int i = 0; i < 10; ++i)
                QApplication::processEvents();
            if (!f->grab().save(QStringLiteral("%1/itens-%2-operacao-%3.png").arg(pasta, Temas::Nome(tema),
                                                                               QLatin1String(layout))))
                ++falhas;
        };
        f->BtnAddITMClick();
        foto("item");
        // The item operation is closed before the money one is opened, so the next picture starts
        // from the plain ledger.
        f->CloseITMClick();
        f->BtnITMRECClick();
        foto("dinheiro");
        // The money operation stays open here, and changing its type is what switches the layout
        // for the last picture.
        f->CmbITMTp->setCurrentIndex(1);
        foto("transferencia");
        delete f;
    }
    // The exit code is the number of pictures that failed to save.
    return falhas;
}
