// The ally record: the keys a save writes and in which order, what a later save erases,
// the print summary's key, the armour text both ways, the restore into the form's tables,
// the favourite search by name, key and creature, and a failed store reported.
#include "RegistroAliado.h"

#include <QMap>
#include <gtest/gtest.h>

namespace {

// The sheet store as the save sees it: "secao/chave" → value; blanks as "_" like the store.
struct FichaRegistroAliado {
    // Both parts of a key go through nome() on writing and on reading; a test that fills the map
    // by hand has to write the underscores itself.
    QMap<QString, QString> chaves;
    // Each write in the order it came, as "G section/key" or, for a removal, "D section/key". It
    // goes on growing over several saves.
    QStringList ops;
    bool fichaGravada = true;
    // What the combat document answers: empty means stored, any other text is the reason for the
    // failure.
    QString erroIniciativas;
    QStringList aliados;   // the combat document's calls: key|summary|replaced

    static QString nome(QString s) { return s.trimmed().replace(QLatin1Char(' '), QLatin1Char('_')); }
    QString le(const QString &secao, const QString &chave) const { return chaves.value(nome(secao) + '/' + nome(chave)); }
    // The functions returned hold a pointer to this object, so it must outlive them and stay where
    // it is. The call to the combat document is noted before its answer is given, so a failed call
    // still shows in aliados.
    Aliados::TServicosRegistro servicos()
    {
        Aliados::TServicosRegistro s;
        s.Le = [this](const QString &secao, const QString &chave) { return le(secao, chave); };
        s.Grava = [this](const QString &op, const QString &secao, const QString &chave, const QString &valor) {
            ops << op + ' ' + nome(secao) + '/' + nome(chave);
            if (op == "D")
                chaves.remove(nome(secao) + '/' + nome(chave));
            else
                chaves[nome(secao) + '/' + nome(chave)] = valor;
        };
        s.GravaFicha = [this] { return fichaGravada; };
        s.GravaAliados = [this](const QString &chave, const QString &resumo, const QString &antiga) {
            aliados << chave + '|' + resumo + '|' + antiga;
            return erroIniciativas;
        };
        return s;
    }
};

Aliados::TSalvaAliado LoboRex()
{
    Aliados::TSalvaAliado a;
    a.tipo = "Companheiro";
    a.fonte = "Companheiro Animal";
    a.resumo = "<ID>520</ID><NM>Rex</NM>";
    a.resumoImpressao = "<NOME>Rex</NOME>";
    Aliados::TRegistroAliado &r = a.registro;
    r.raca = "Lobo";
    r.dv = "0,5";
    r.nome = "Rex";
    r.chave = "Cmp_520_12";
    r.atributos = {"13", "15", "15", "2", "12", "6"};
    r.pv = "9/13";
    r.armadura = "Couro";
    r.bonus = 2;
    // The row number is the skill's id. In a row, column 2 is the class mark, 3 the ranks and 6
    // the bonus. Skill 30 has neither ranks nor bonus, and so must leave no key in the record.
    r.pericias = QVector<QStringList>(60, QStringList(10));
    r.pericias[28] = QStringList{"28", "Esconder-se", "C", "4", "DES", "", "2", "", "1", ""};
    r.pericias[30] = QStringList{"30", "Ouvir", "", "", "SAB", "", "", "", "1", ""};
    r.talentos = QVector<QStringList>(50, QStringList{QString(), QString(), QString()});
    r.talentos[1] = QStringList{"40", "Rastrear", "<A>"};
    return a;
}

TEST(RegistroAliado, ASaveWritesTheRecordInTheTablesOrderAndTheFavourite)
{
    FichaRegistroAliado f;
    ASSERT_EQ(Aliados::SalvaAliado(LoboRex(), f.servicos()), "");
    // Keeps only the writes to the ally's own section, in order. The prefix "G
    // Companheiro_Animal/" has 21 characters, so mid(21) leaves the bare key.
    QStringList escritas;
    for (const QString &o : f.ops)
        if (o.startsWith("G Companheiro_Animal/"))
            escritas << o.mid(21);
    EXPECT_EQ(escritas, (QStringList{"Raça", "DV", "Nome", "vTPINI", "FOR", "DES", "CON", "INT", "SAB", "CAR", "PV", "Modelo",
                                     "ARD", "CLA", "PRC_28", "TAL_1"}));
    EXPECT_EQ(f.le("Companheiro Animal", "vTPINI"), "Cmp_520_12");
    EXPECT_EQ(f.le("Companheiro Animal", "DV"), "0,5");
    EXPECT_EQ(f.le("PetFavorito", "Companheiro"), "Companheiro Animal");
    EXPECT_EQ(f.le("Companheiro", "AllAni"), "False");
    EXPECT_EQ(f.le("Companheiro Animal", "ARD"), "Couro|2");
    EXPECT_EQ(f.le("Companheiro Animal", "PRC_28"), "<GRAD>4</GRAD><TIPO>C</TIPO><BONUS>2</BONUS>");
    // The feat's "<A>" goes into the tag as it is, and the restore has to bring it back whole.
    EXPECT_EQ(f.le("Companheiro Animal", "TAL_1"), "<ID>40</ID><TALENTO>Rastrear</TALENTO><TIPO><A></TIPO>");
    EXPECT_EQ(f.le("Imprimir", "Companheiro"), "<NOME>Rex</NOME>");
    // The part after the last bar is the key being replaced; a first save has none.
    EXPECT_EQ(f.aliados, QStringList{"Cmp_520_12|<ID>520</ID><NM>Rex</NM>|"});
}

TEST(RegistroAliado, AnotherCreatureReplacesTheOldKeyAndRemovedRanksAndFeatsDoNotComeBack)
{
    FichaRegistroAliado f;
    ASSERT_EQ(Aliados::SalvaAliado(LoboRex(), f.servicos()), "");
    Aliados::TSalvaAliado urso = LoboRex();
    urso.registro.raca = "Urso";
    urso.registro.chave = "Cmp_77_12";
    // Only the ranks are cleared and the bonus of 2 stays in the row. The key must still go, since
    // a skill without ranks is not kept.
    urso.registro.pericias[28][3].clear();
    urso.registro.talentos[1] = QStringList{QString(), QString(), QString()};
    ASSERT_EQ(Aliados::SalvaAliado(urso, f.servicos()), "");
    // The old key is the one the first save left in vTPINI, so it has to be read before the new
    // key is written over it. The summary is unchanged because the test alters only the record.
    EXPECT_EQ(f.aliados.last(), "Cmp_77_12|<ID>520</ID><NM>Rex</NM>|Cmp_520_12");
    EXPECT_EQ(f.le("Companheiro Animal", "PRC_28"), "");
    EXPECT_EQ(f.le("Companheiro Animal", "TAL_1"), "");
    // Saving the same ally again replaces nothing.
    ASSERT_EQ(Aliados::SalvaAliado(urso, f.servicos()), "");
    EXPECT_EQ(f.aliados.last(), "Cmp_77_12|<ID>520</ID><NM>Rex</NM>|");
}

TEST(RegistroAliado, PrintSummaryKeysArmourTextAndFailedStores)
{
    // The four kinds kept with the character print under their own name; summoned and controlled
    // creatures have no key.
    const struct {
        const char *tipo, *fonte, *chave;
    } impressao[] = {{"Familiar", "Familiar Comum", "Familiar"},   {"Companheiro", "Companheiro Animal", "Companheiro"},
                     {"Montaria", "Montaria Especial", "Montaria"}, {"Animal", "Animal_de_Estimação", "Animal"},
                     {"Invocação", "Convocar Aliado Natural", ""},  {"Controle", "Controlar Animais", ""}};
    for (const auto &c : impressao)
        EXPECT_EQ(Aliados::ChaveImpressao(QString::fromUtf8(c.tipo), QString::fromUtf8(c.fonte)), c.chave) << c.fonte;

    // Without a name the bonus is dropped too. On reading, -1 stands for no usable number, so
    // "Couro|x" and "Couro|-1" give the same pair.
    EXPECT_EQ(Aliados::TextoArmadura("Couro", 2), "Couro|2");
    EXPECT_EQ(Aliados::TextoArmadura("", 2), "");
    EXPECT_EQ(Aliados::LeArmadura("Couro|2"), qMakePair(QString("Couro"), 2));
    EXPECT_EQ(Aliados::LeArmadura("Couro|-1"), qMakePair(QString("Couro"), -1));
    EXPECT_EQ(Aliados::LeArmadura("Couro|x"), qMakePair(QString("Couro"), -1));
    EXPECT_EQ(Aliados::LeArmadura(""), qMakePair(QString(), -1));

    // Which store failed is said; the combat document is not touched after a refused sheet.
    FichaRegistroAliado f;
    f.fichaGravada = false;
    EXPECT_EQ(Aliados::SalvaAliado(LoboRex(), f.servicos()), "A ficha do personagem não foi gravada no servidor.");
    EXPECT_TRUE(f.aliados.isEmpty());
    f.fichaGravada = true;
    f.erroIniciativas = "Sem permissão.";
    EXPECT_EQ(Aliados::SalvaAliado(LoboRex(), f.servicos()),
              "O aliado não foi incluído nas iniciativas da campanha: Sem permissão.");
    // A character outside any campaign has no combat document: the record and the sheet are
    // the whole save, a success.
    FichaRegistroAliado semCampanha;
    // The stub would fail if it were called. The empty result and the empty call list together
    // show that the combat document was skipped, not that its error was ignored.
    semCampanha.erroIniciativas = "as iniciativas não foram lidas.";
    Aliados::TSalvaAliado a = LoboRex();
    a.emCampanha = false;
    EXPECT_EQ(Aliados::SalvaAliado(a, semCampanha.servicos()), "");
    EXPECT_TRUE(semCampanha.aliados.isEmpty());
    EXPECT_FALSE(semCampanha.chaves.isEmpty());
}

TEST(RegistroAliado, RestoreFillsTheTablesAndKeepsOnlyWholeFeatIds)
{
    FichaRegistroAliado f;
    ASSERT_EQ(Aliados::SalvaAliado(LoboRex(), f.servicos()), "");
    // Added behind the save's back: an id that only begins with a number. The whole row must be
    // refused, not cut down to 1.
    f.chaves["Companheiro_Animal/TAL_2"] = "<ID>1 or 1=1</ID><TALENTO>x</TALENTO><TIPO></TIPO>";
    // Fixes the section, so the two restore functions ask only for keys such as PRC_28 and TAL_1.
    const auto le = [&](const QString &chave) { return f.le("Companheiro Animal", chave); };
    QVector<QStringList> pericias(60, QStringList(10));
    QVector<QStringList> talentos(50, QStringList{QString(), QString(), QString()});
    Aliados::RestauraPericias(pericias, le);
    Aliados::RestauraTalentos(talentos, le);
    EXPECT_EQ(pericias[28].value(3), "4");
    EXPECT_EQ(pericias[28].value(2), "C");
    EXPECT_EQ(pericias[28].value(6), "2");
    // There is no key for skill 30, so its row stays blank.
    EXPECT_TRUE(pericias[30].value(3).isEmpty());
    EXPECT_EQ(talentos[1], (QStringList{"40", "Rastrear", "<A>"}));
    EXPECT_EQ(talentos[2].value(0), "");
}

TEST(RegistroAliado, AFavouriteIsFoundByNameKeyOrCreatureTheEarlierKindFirst)
{
    FichaRegistroAliado f;
    // Two favourites share the name Rex, so the name alone finds the companion, whose kind is
    // searched before the familiar. The familiar is still reached by its own key.
    f.chaves["PetFavorito/Companheiro"] = "Companheiro Animal";
    f.chaves["Companheiro_Animal/Nome"] = "Rex";
    f.chaves["Companheiro_Animal/vTPINI"] = "Cmp_520_12";
    f.chaves["Companheiro_Animal/Raça"] = "Lobo";
    f.chaves["PetFavorito/Familiar"] = "Familiar Comum";
    f.chaves["Familiar_Comum/Nome"] = "Rex";
    f.chaves["Familiar_Comum/vTPINI"] = "Fam_1_12";
    const auto le = [&](const QString &secao, const QString &chave) { return f.le(secao, chave); };
    const struct {
        // A note in brackets after the name is ignored, so "Rex (ferido)" finds Rex. An unknown
        // name and an empty one both find nothing.
        const char *nome, *chave;
    } casos[] = {{"Rex (ferido)", "Cmp_520_12"}, {"Rex", "Cmp_520_12"}, {"Cmp_520_12", "Cmp_520_12"},
                 {"Lobo", "Cmp_520_12"},         {"Fam_1_12", "Fam_1_12"}, {"Tom", ""}, {"", ""}};
    for (const auto &c : casos) {
        const auto r = Aliados::ProcuraFavorito(QString::fromUtf8(c.nome), le);
        EXPECT_EQ(r ? r->chave : QString(), c.chave) << c.nome;
    }
    // The source comes back in the store's form, with the underscore, although the favourite was
    // kept with a blank.
    EXPECT_EQ(Aliados::ProcuraFavorito("Rex", le)->fonte, "Companheiro_Animal");
    EXPECT_EQ(Aliados::ProcuraFavorito("Rex", le)->tipo, "Companheiro");
}

}
