// The world document as the world editor reads and writes it, without a window: defaults,
// choices outside their lists, the change list, the regions, the rights and the names.

#include "DocumentoMundo.h"
#include "IniStore.h"

#include <gtest/gtest.h>

namespace {

// Exercises the world document without its form. Carrega turns a store and a catalogue of allowed
// choices into values keyed by the form's control names, and Grava writes them back and returns
// the list of changes. Regions go through their own pair, Regioes and GravaRegioes. This catalogue
// supplies the settings, pantheons and deities that stored choices are checked against, and the
// first setting and pantheon serve as defaults, so the order of its entries matters to the tests.
Mundo::TCatalogo DocumentoMundoCatalogo()
{
    return {{QStringLiteral("Comum"), QStringLiteral("Reinos Esquecidos")},
            {QStringLiteral("Principal"), QStringLiteral("Faerûn"), QStringLiteral("Próprio"), QStringLiteral("Outros")},
            {QStringLiteral("Pelor"), QStringLiteral("Boccob")}};
}

IniStore DocumentoMundoStore(const char *texto)
{
    IniStore s;
    s.carrega(QStringLiteral("local"), QStringLiteral("CONFIG"), 5, QString::fromUtf8(texto));
    return s;
}

}

TEST(DocumentoMundoTest, RightsFollowTheOwnerAndTheSharing)
{
    // The signed-in user is 7 throughout. The owner may edit even with sharing 0; for others,
    // sharing 2 asks for access 4, with 3 just below the line, sharing 3 admits them whatever the
    // access, and 0 and 1 refuse even high access. A row with no owner belongs to nobody, so it
    // can be editable without being one's own.
    const struct {
        const char *dono;
        int comum, acesso;
        bool editar, proprio;
    } casos[] = {
        {"7", 0, 1, true, true},  {"8", 2, 4, true, false}, {"8", 2, 3, false, false},
        {"8", 3, 0, true, false}, {"8", 0, 5, false, false}, {"8", 1, 4, false, false},
        {"", 3, 1, true, false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.dono) + "/" + std::to_string(c.comum) + "/" + std::to_string(c.acesso));
        const Mundo::TDireitos d = Mundo::Direitos(QString::fromLatin1(c.dono), QStringLiteral("7"), c.comum, c.acesso);
        EXPECT_EQ(d.editar, c.editar);
        EXPECT_EQ(d.proprio, c.proprio);
    }
}

TEST(DocumentoMundoTest, ADocumentWithoutItsKeysLoadsTheDefaultsAndTheRowsSharing)
{
    // Plano and Cenário hold texts that their lists lack and Planteão holds a known one. The other
    // keys are missing, so both ways of falling back are covered by one document.
    const IniStore s = DocumentoMundoStore("[Geral]\nPlano=Plano Antigo\nCenário=Dragonlance\nPlanteão=Faerûn\n");
    const Mundo::TValores v = Mundo::Carrega(s, DocumentoMundoCatalogo(), 1);
    // Choices the lists lack show nothing; missing keys their defaults.
    EXPECT_EQ(v.value("CmbMunPLN"), "");
    // An unknown setting shows nothing, whereas a missing one takes the first of the catalogue, as
    // checked at the end of this test. The two cases must stay apart, or a stored value would seem
    // to be replaced by a default.
    EXPECT_EQ(v.value("CmbMunCen"), "");
    EXPECT_EQ(v.value("CmbMunPlan"), "Faerûn");
    EXPECT_EQ(v.value("CmbMunTEN"), "Neutro [suave]");
    EXPECT_EQ(v.value("CmbMunDIV"), "");
    EXPECT_EQ(v.value("CmbMunGravF"), "9,80 m/s² (Terra)");
    EXPECT_EQ(v.value("EdtMunSM"), "4,35");
    EXPECT_EQ(v.value("CmbMunAgua"), "1/3");
    // The sharing shown is the row's, never "everyone may change it".
    EXPECT_EQ(v.value("CmbMunComum"), "Sim - Mas só Eu posso Alterar");
    EXPECT_EQ(Mundo::Carrega(s, DocumentoMundoCatalogo(), 0).value("CmbMunComum"), "Não - Somente na Minha Campanha");
    // With no setting stored, the catalogue's first.
    EXPECT_EQ(Mundo::Carrega(DocumentoMundoStore(""), DocumentoMundoCatalogo(), 1).value("CmbMunCen"), "Comum");
}

TEST(DocumentoMundoTest, TheChangeListNamesEveryChangedKeyOnceAndSkipsAnUnselectedChoice)
{
    // Only a few keys are stored. The map's own key in the section Mundo has no field among the
    // form's values, and is here to show that saving leaves it alone.
    IniStore s = DocumentoMundoStore("[Geral]\nPlano=Plano Antigo\n[Tecnicos]\nGravidade_Tipo=Normal\n"
                                     "Gravidade_Força=9,80 m/s² (Terra)\n[Mundo]\nHeigth=800\n");
    Mundo::TValores v = Mundo::Carrega(s, DocumentoMundoCatalogo(), 1);
    v["CmbMunGravT"] = QStringLiteral("Pesada");
    v["CmbMunGravF"] = QStringLiteral("19,6 m/s² (2 x Terra)");
    // Grava sets the new values against those still in the store, so the log is made from this one
    // call and cannot be had again afterwards.
    const QString alteracoes = Mundo::Grava(s, v, QStringLiteral("Oerth"), QStringLiteral("Mundo"));
    // Keys the document lacked keep their loaded value: no item for them.
    EXPECT_FALSE(alteracoes.contains(QStringLiteral("Imagem de ")));
    EXPECT_FALSE(alteracoes.contains(QStringLiteral("Tempo de ")));
    // Type and strength of gravity are two keys with the same label, so two items begin alike.
    // Their order and the closing bar are part of the expected text.
    EXPECT_TRUE(alteracoes.contains(QStringLiteral("Gravidade de Normal para Pesada | Gravidade de 9,80 m/s² (Terra) para "
                                                   "19,6 m/s² (2 x Terra) | ")))
        << alteracoes.toStdString();
    EXPECT_FALSE(alteracoes.contains(QStringLiteral("Plano de "))) << "an unselected plane is no change";
    // The unselected plane is written as empty even though the log does not mention it: the log
    // and the document differ here on purpose.
    EXPECT_EQ(s.doc.value("Geral", "Plano"), "");
    EXPECT_EQ(s.doc.value("Mundo", "Heigth"), "800") << "the map's keys are kept";
    // Saved again unchanged: nothing to log, and "-" stays the section's last key.
    EXPECT_EQ(Mundo::Grava(s, Mundo::Carrega(s, DocumentoMundoCatalogo(), 1), QStringLiteral("Oerth"),
                           QStringLiteral("Mundo")),
              "");
    EXPECT_EQ(s.doc.keys("Geral").last(), "-");
    EXPECT_EQ(s.doc.value("Geral", "-"), "---------------------");
}

TEST(DocumentoMundoTest, ANewWorldDocumentIsWrittenWithTheTablesValues)
{
    IniStore s;
    // A new world starts from the defaults and the first setting and pantheon. The deity stays
    // empty although the catalogue has some, as the written text below shows.
    Mundo::TValores v = Mundo::Novo(DocumentoMundoCatalogo());
    EXPECT_EQ(v.value("CmbMunComum"), "Sim - Mas só Eu posso Alterar");
    EXPECT_EQ(v.value("CmbMunCen"), "Comum");
    EXPECT_EQ(v.value("CmbMunPlan"), "Principal");
    // The regions are saved after the main sections, and the sections appear in the order in which
    // they were first written, so Locais stands last in the text.
    Mundo::Grava(s, v, QStringLiteral("Plano dos Sonhos"), QStringLiteral("Plano"));
    Mundo::GravaRegioes(s, {{QStringLiteral("Norte"), QStringLiteral("Reino"), QStringLiteral("Oerth"), QString(),
                             QString()}});
    // The complete text is compared, which fixes key order, key spelling, the CRLF line ends and
    // the blank line after each section. Geral and Locais end with a separator, Tecnicos does not.
    // Keys must keep their odd spelling, since documents already stored are read by it.
    EXPECT_EQ(s.doc.text(),
              QStringLiteral("[Geral]\r\nNome=Plano dos Sonhos\r\nTipo=Plano\r\nImagem=\r\nLink=\r\nPlano=Plano Material\r\n"
                             "Cenário=Comum\r\nTendência=Neutro [suave]\r\nMagia=Normal\r\nPlanteão=Principal\r\n"
                             "Divindade=\r\n-=---------------------\r\n\r\n"
                             "[Tecnicos]\r\nGravidade_Tipo=Normal\r\nGravidade_Força=9,80 m/s² (Terra)\r\n"
                             "Temperatura_Mínima=-80\r\nTemperatura_Máxima=50\r\nEstaçoes=Definidas\r\nTempo=Normal\r\n"
                             "Horas_Dia=24\r\nDias_Semana=7\r\nSemanas_Mes=4,35\r\nDias_Mes=30\r\nMeses_Ano=12\r\n"
                             "Dias_Ano=365,25\r\nOxigênio=21%\r\nNitrogênio=78%\r\nOutros_Gases=1%\r\nAr_Venenoso=Não\r\n"
                             "Porçao_de_Ýgua=1/3\r\nCompartilhamento=Sim - Mas só Eu posso Alterar\r\n\r\n"
                             "[Locais]\r\nQTDE=1\r\n1=Norte|Reino|Oerth|||\r\n-=---------------------\r\n\r\n"));
}

TEST(DocumentoMundoTest, RegionsAreRewrittenWhole)
{
    // The three rows are a full one, one cut short after two fields and one with only a name.
    IniStore s = DocumentoMundoStore("[Locais]\nQTDE=3\n1=A|Reino|X|1|2|\n2=B|Ilha|\n3=C|||||\n");
    const QList<QStringList> r = Mundo::Regioes(s);
    // The size is asserted, not just expected, because an access to r[1] follows and would run
    // past a shorter list.
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r[1], (QStringList{"B", "Ilha", "", "", ""}));
    // Cutting three rows to one must remove keys 2 and 3 as well as lower the count. Unlike the
    // city's lists, regions are numbered from 1.
    Mundo::GravaRegioes(s, r.mid(0, 1));
    EXPECT_EQ(s.doc.keys("Locais"), (QStringList{"QTDE", "1", "-"}));
    EXPECT_EQ(s.doc.value("Locais", "1"), "A|Reino|X|1|2|");
}

TEST(DocumentoMundoTest, TheMenuLabelAndTheFirstFreeName)
{
    // When the name already contains the kind, the name stands alone; otherwise the kind comes
    // first with the name in brackets. An empty kind counts as Mundo.
    EXPECT_EQ(Mundo::Rotulo(QStringLiteral("Plano"), QStringLiteral("Plano Astral")), "Plano Astral");
    EXPECT_EQ(Mundo::Rotulo(QStringLiteral("Plano"), QStringLiteral("Astral")), "Plano (Astral)");
    EXPECT_EQ(Mundo::Rotulo(QStringLiteral("Mundo"), QStringLiteral("Mundo de Oerth")), "Mundo de Oerth");
    EXPECT_EQ(Mundo::Rotulo(QString(), QStringLiteral("Oerth")), "Mundo (Oerth)");
    // Case matters: "mundo" does not say the kind.
    EXPECT_EQ(Mundo::Rotulo(QStringLiteral("Mundo"), QStringLiteral("submundo")), "Mundo (submundo)");
    const QStringList usados{QStringLiteral("Oerth"), QStringLiteral("Oerth_1")};
    // The search for a free name knows nothing of where names are kept and asks this callback
    // instead. Oerth and Oerth_1 are taken, so the first free one is Oerth_2; a name not in use
    // comes back unchanged.
    const auto usado = [&](const QString &n) { return usados.contains(n); };
    EXPECT_EQ(Mundo::NomeLivre(QStringLiteral("Oerth"), usado), "Oerth_2");
    EXPECT_EQ(Mundo::NomeLivre(QStringLiteral("Krynn"), usado), "Krynn");
}
