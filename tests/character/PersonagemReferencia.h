/*
 * Loads a character through the real assembly code and turns the global state it leaves into text
 * that can be compared line by line. The fixture's SetUp points the globals at a copied database
 * and a fake document store, and replaces the services that would reach the server, the local
 * configuration or the clock. carrega then selects a character and runs the assembly with two
 * recording forms, Despejo reads the globals, tables and stores, and confere checks the text
 * against a file or rewrites it. As the state is global, the dump has to be taken after carrega
 * and before TearDown. The last class adds empty trait and attack name sources for tests that need
 * them.
 */
#pragma once
// Reference characters loaded on a copy of the rules database the build made, and a
// stable text dump of everything a load leaves behind, compared with the files under
// tests/character/referencia/esperado/.
//
//   class MeuTeste : public PersonagemReferencia {};
//   TEST_F(MeuTeste, X) {
//       ASSERT_TRUE(carrega("elfo-multiclasse"));
//       confere("elfo-multiclasse", Despejo());
//   }
//
// Each character is a sheet under referencia/fichas/<nome>.ini plus the record and
// campaign in Personagens() below. The server's rows live in a FakeDocs, so the sheet
// and campaign stores load and save through the real routines; the rules database is
// the real one, with the hsm rows of InsereLinhasHsm() added to the copy.
//
// Run with TAVRO_ATUALIZA_REFERENCIA=1 to rewrite the expected files after a deliberate
// change; review the diff before committing it.

#include "../core/ini/FakeDocs.h"
#include "CopiaBancoRegras.h"

#include "Campanha.h"
#include "ClassesBeneficio.h"
#include "Consulta.h"
#include "EstadoPersonagem.h"
#include "FrmModulo.h"
#include "Montagem.h"
#include "Personagem.h"
#include "SepararBeneficios.h"
#include "Sessao.h"
#include "Stores.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace referencia {

// TAVRO_SOURCE_DIR has to be a string literal, because it is joined to the rest of the path at
// compile time.
inline QString Pasta()
{
    return QStringLiteral(TAVRO_SOURCE_DIR "/tests/character/referencia");
}

// A file that cannot be opened gives an empty string, not an error. confere reports that as a
// missing reference, while SetUp would store it as an empty sheet.
inline QString LeArquivo(const QString &caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

// The record and campaign of one reference character; the sheet is its file.
struct TPersonagem {
    // Also the base name of the sheet under fichas and of the expected text under esperado, so
    // renaming a character means renaming both files.
    const char *nome;
    qint64 id;
    qint64 usuario;   // owner
    // Zero also means that SetUp stores no campaign document and LinhaServidor answers no campaign
    // row for it.
    qint64 campanha;  // 0: none
    const char *registroNome;
    const char *tp;
    const char *pv;
    const char *configs; // campanha.campanha CONFIGS of its campaign
};

// A new character needs a name and an id of its own: carrega searches by name, LinhaServidor by
// id, and both stop at the first match. Where the campaign text has per-character keys, they must
// use that id, as 102 does under XPTotal and XPs.
inline const QList<TPersonagem> &Personagens()
{
    static const QList<TPersonagem> lista = {
        {"guerreiro-humano", 101, 3, 0, "Borin", "PDJ", "12", ""},
        {"elfo-multiclasse", 102, 3, 4, "Lirael", "PDJ", "58",
         "[Config]\r\nNome=Vale Sombrio\r\nFontes=1\r\nNivelInicial=1\r\n"
         "AtrPDJ=Compra de Pontos Padrão (LdM)\r\n"
         "[XPTotal]\r\n102=66000\r\n[XPs]\r\n102=66000<I>01/02/2026|\r\n"},
        {"forma-permanente", 103, 3, 0, "Caelum", "PDJ", "", ""},
        {"mago-20", 104, 3, 0, "Aldebran", "PDJ", "80", ""},
        {"clerigo-monge-20", 105, 3, 0, "Irmã Tessa", "PDJ", "150", ""},
        {"anao-guerreiro", 106, 3, 0, "Durgan", "PDJ", "44", ""},
        {"psionico", 107, 3, 0, "Mirel", "PDJ", "30", ""},
        // Computed by hand from the open rules (see the abilities test and the table).
        {"humano-guerreiro-1", 108, 3, 0, "Aldo", "PDJ", "15", ""},
        {"anao-clerigo-5", 109, 3, 0, "Brom", "PDJ", "38", ""},
        {"elfo-mago-10", 110, 3, 0, "Ilyra", "PDJ", "40", ""},
        // A barbarian at 20, whose rage three class features change.
        {"barbaro-20", 111, 3, 0, "Korg", "PDJ", "", ""},
    };
    return lista;
}

// The character window's and levels form's calls, in the order made, in one list.
struct FormLog : IFormMontagem {
    // Both form logs hold a reference to one list owned by the fixture, which keeps the order of
    // calls between the two windows and not just within each.
    explicit FormLog(QStringList &l) : log(l) {}
    QStringList &log;
    void SetTitulo(const QString &t) override { log << "titulo " + t; }
    void SetTopo(const QString &t) override { log << "topo " + t; }
    void RecarregarIdentidade() override { log << "recarregarIdentidade"; }
    void LimpaMagias() override { log << "limpaMagias"; }
    void Pergunta(int n, const QString &texto, qint64 id, const QString &cmp) override
    {
        // The two strings go in through one arg call, so a percent sign followed by a digit inside
        // cmp is not taken as a place for texto. The printed order is number, id, cmp, text, which
        // differs from the parameter order.
        log << QStringLiteral("pergunta %1 %2 %3 %4").arg(n).arg(id).arg(cmp, texto);
    }
};

struct NiveisLog : IFormNiveis {
    explicit NiveisLog(QStringList &l) : log(l) {}
    QStringList &log;
    // Answers an empty string for each attribute, as if the form's adjustment boxes were blank.
    QString AjustePermanente(int) const override { return {}; }
    void SetAjustePermanente(int a, const QString &t) override { log << QStringLiteral("ajuste %1 %2").arg(a).arg(t); }
    // A bool passed to arg is printed as 1 or 0, unlike the true and false that Linhas writes.
    void AtrPerm(bool salva) override { log << QStringLiteral("AtrPerm %1").arg(salva); }
    void LimpaLog() override { log << "limpaLog"; }
    void SetAjuste(const QString &v) override { log << "EdtAjuste " + v; }
    void SetNV(const QString &v) override { log << "EdtNV " + v; }
    void SetXP(const QString &v) override { log << "EdtXP " + v; }
    void SetNEP(const QString &v) override
    {
        // The value is kept as well as logged, because NEP() must give back what was last set. The
        // other setters have no such memory.
        log << "EdtNEP " + v;
        nep = v;
    }
    QString NEP() const override { return nep; }
    void MostraInfPen(bool m) override { log << QStringLiteral("BtnInfPen %1").arg(m); }
    QString nep;
    void SetDvTmp(const QString &v) override { log << "CmbDvTmp " + v; }
    void SetIniciais(const QStringList &v) override { log << "EdtFor1.. " + v.join('|'); }
    void SetPermanentes(const QStringList &v) override { log << "EdtForOut.. " + v.join('|'); }
    void SetPermNivel(const QStringList &v) override { log << "EdtForNiv.. " + v.join('|'); }
    void MostraSorteio() override { log << "BtnAtrSort"; }
    void RecontaPontos() override { log << "EdtFor1Change"; }
};

// Lines "name=value" of a dump section.
class Linhas {
public:
    // Each call adds to m_texto and returns the object, so a section is one chain of calls and its
    // lines come out in the order of the chain.
    explicit Linhas(const QString &secao) { m_texto = "[" + secao + "]\n"; }
    Linhas &operator()(const char *nome, const QString &v)
    {
        // Line breaks are written as visible escapes so that one value stays on one line, which
        // the line by line comparison in confere relies on.
        m_texto += QLatin1String(nome) + "=" + QString(v).replace('\r', "\\r").replace('\n', "\\n") + "\n";
        return *this;
    }
    Linhas &operator()(const char *nome, int v) { return (*this)(nome, QString::number(v)); }
    // Ten significant digits hide rounding noise in the last places: 0.30000000000000004 is
    // written as 0.3.
    Linhas &operator()(const char *nome, double v) { return (*this)(nome, QString::number(v, 'g', 10)); }
    // A plain char pointer as value would choose this overload over the QString one and print
    // true, so wrap such text in a QString. A qint64 fits int, double and bool equally well and
    // does not compile without a conversion.
    Linhas &operator()(const char *nome, bool v) { return (*this)(nome, QString(v ? "true" : "false")); }
    // Takes arrays of any size and writes them on one line: {10, 14} becomes 10,14.
    template <std::size_t N>
    Linhas &operator()(const char *nome, const std::array<int, N> &v)
    {
        QStringList t;
        for (int x : v)
            t << QString::number(x);
        return (*this)(nome, t.join(','));
    }
    Linhas &operator()(const char *nome, const QVector<QStringList> &tabela)
    {
        // The row count is written even for an empty table, so a table that lost its rows shows up
        // as "(0 rows)" instead of vanishing from the dump.
        m_texto += QLatin1String(nome) + QStringLiteral(" (%1 rows)\n").arg(tabela.size());
        for (qsizetype i = 0; i < tabela.size(); ++i)
            m_texto += QStringLiteral("  %1: ").arg(i) + tabela[i].join(" | ").replace('\r', "\\r") + "\n";
        return *this;
    }
    QString texto() const { return m_texto; }

private:
    QString m_texto;
};

class PersonagemReferencia : public ::testing::Test {
protected:
    // Removed with the fixture, after TearDown has deleted the module that works on the database
    // copied into it.
    QTemporaryDir pasta;
    std::shared_ptr<FakeDocs> docs = std::make_shared<FakeDocs>();
    QStringList chamadas; // the forms' calls
    // Bound to chamadas, as is niveis below. SetUp also records local configuration writes there,
    // so the dump shows all three kinds of call in one sequence.
    FormLog form{chamadas};
    NiveisLog niveis{chamadas};
    TServicosMontagem s;
    // Result of the last carrega, including the error text and the stage, which Despejo prints
    // first.
    TResultadoMontagem resultado;
    // Neither this list nor logsCampanha is part of the dump; a test that cares about them has to
    // check them itself.
    QStringList entradas; // EntrarCampanha calls
    QStringList logsCampanha;

    void SetUp() override
    {
        // The skip returns from this method at once and the test body does not run, but TearDown
        // still does. TearDown must therefore cope with a setup that went no further than this.
        if (CopiaBancoRegras(pasta).isEmpty())
            GTEST_SKIP() << "rules database not built";
        // The folder is set before the module is made again, so that the new module works on the
        // copy. The lookup cache is cleared after that, so answers kept from an earlier test's
        // database are not reused.
        TFrmModulo::PastaBanco() = pasta.path();
        Uteis::RecriaModulo();
        Uteis::LimpaCacheLookup();
        // Goes through the current module, so it must come after RecriaModulo; earlier, the rows
        // would go to whatever database the previous module had.
        InsereLinhasHsm();
        Personagem::RegistraEstado();
        Uteis::CreateStores();
        // The stores are global and may still hold the text of the previous test.
        for (auto d : {Uteis::Doc::Conf, Uteis::Doc::Ficha})
            Uteis::Store(d).limpa();
        Uteis::SetDocumentStore(docs);
        Sessao() = TSessao();
        Campanha() = TCampanha();
        Uteis::LimpaPer();
        // User 3 owns each character in the list, while the campaign belongs to user 9. The load
        // thus runs as a player who is not the campaign's owner.
        Sessao().vID_USU = "3";
        Sessao().vUsuario = "ana";
        Sessao().vAcesso = 1;
        Sessao().vVersao = "1.0";
        for (const TPersonagem &p : Personagens()) {
            docs->poe("personagem", p.id, "FICHA", LeArquivo(Pasta() + "/fichas/" + p.nome + ".ini"));
            // The CONFIGS text is put only in the document store; the campaign row that
            // LinhaServidor builds does not carry it.
            if (p.campanha > 0) {
                docs->poe("campanha", p.campanha, "ID_USU", "9");
                docs->poe("campanha", p.campanha, "CONFIGS", p.configs);
            }
        }

        // Starts from the real services and replaces five of them; whatever is not assigned below
        // keeps its normal behaviour.
        s = Montagem::ServicosPadrao();
        // The server's rows of the campaign schema; the rules database answers the rest.
        s.SelectRows = [this](const QString &banco, const QString &tabela, const QString &campos,
                              const QString &condicao) {
            // Queries on "dados" run against the copied rules database. Those on any other
            // database name are answered from the character list.
            if (banco == "dados")
                return Uteis::SelectRows(banco, tabela, campos, condicao, QString());
            return LinhaServidor(tabela, condicao);
        };
        // Local configuration writes are recorded instead of being made, so a test run leaves the
        // user's settings alone and the dump still shows them.
        s.GravaConfigLocal = [this](const QString &sec, const QString &k, const QString &v) {
            chamadas << "Config.ini " + sec + "/" + k + "=" + v;
        };
        // A fixed day keeps any date written during a load from changing the dump between runs.
        s.Hoje = [] { return QString("14/12/2026"); };
        s.EntrarCampanha = [this](qint64 id, const QString &per) { entradas << QString::number(id) + ":" + per; };
        s.LogCampaign = [this](const QString &cmp, const QString &u, const QString &per, const QString &t) {
            logsCampanha << cmp + "|" + u + "|" + per + "|" + t;
        };
    }
    // Runs after a skipped SetUp too, where the module pointer may be null; deleting a null
    // pointer does nothing. The pointer is then set to null so that no later code uses the deleted
    // module, and the folder is cleared because the temporary directory is about to disappear.
    void TearDown() override
    {
        Uteis::SetDocumentStore(nullptr);
        Uteis::LimpaPer();
        Sessao() = TSessao();
        Campanha() = TCampanha();
        delete FrmModulo;
        FrmModulo = nullptr;
        TFrmModulo::PastaBanco().clear();
        Uteis::LimpaCacheLookup();
    }

    // The spell-like ability rows the reference characters register, until the
    // catalogue holds them: the half-celestial template (28) and the bralani (74).
    static void InsereLinhasHsm()
    {
        // Each row sets either ID_MON or ID_MOD and leaves the other null. The last row also has
        // no ID_MAG, which covers an entry with a daily count but no spell.
        Uteis::Modulo()->ExecDD(
            "insert into hsm (ID, ID_MON, ID_MOD, ID_MAG, QTD_DIA, NIV_CONJ, ATRIBUTO, TIPO, ID_CLA, CIRCULO) values "
            "(99001, null, 28, 501, '3/dia', '', 'Carisma', '1', null, null),"
            "(99002, null, 28, 211, '1/dia', '', 'Carisma', '1', null, null),"
            "(99003, 74, null, 402, 'à vontade', '6', 'Carisma', '1', null, null),"
            "(99004, 74, null, 388, '1/dia', '6', 'Carisma', '1', null, null),"
            "(99005, 74, null, null, '2/dia', '', '', '', null, null)");
    }

    // Recognises a condition only by its exact text, with a zero in front of the id: character 101
    // is found by "ID = 0101" and campaign 4 by "ID = 04". Any other condition or table gives an
    // empty string, meaning no row. If the loading code words its query differently, this must
    // change with it.
    QString LinhaServidor(const QString &tabela, const QString &condicao) const
    {
        auto registro = [](const QList<QPair<QString, QString>> &campos) {
            QString linha;
            for (const auto &[k, v] : campos)
                linha += "<" + k + ">" + v + "</" + k + ">";
            // Every row is numbered Reg_0001, since a query here matches one record at most. The
            // values go in as they are, so they must not contain tags of their own.
            return "<Reg_0001>" + linha + "</Reg_0001>     \r";
        };
        for (const TPersonagem &p : Personagens()) {
            // The row has the same six fields whatever columns were asked for; the sheet is not
            // among them and comes from the document store.
            if (tabela == "personagem" && condicao == "ID = 0" + QString::number(p.id))
                return registro({{"ID", QString::number(p.id)},
                                 {"ID_USU", QString::number(p.usuario)},
                                 {"ID_CMP", QString::number(p.campanha)},
                                 {"NOME", p.registroNome},
                                 {"TP", p.tp},
                                 {"PV", p.pv}});
            if (tabela == "campanha" && p.campanha > 0 && condicao == "ID = 0" + QString::number(p.campanha))
                return registro({{"ID", QString::number(p.campanha)}, {"ID_USU", "9"}});
        }
        return {};
    }

    // Loads one reference character as its owner would open it.
    bool carrega(const QString &nome)
    {
        for (const TPersonagem &p : Personagens())
            if (nome == p.nome) {
                // The id goes into the session before the assembly runs, because Montar is not
                // given the character as an argument.
                Sessao().vID_PER = QString::number(p.id);
                resultado = Montagem::Montar(s, &form, &niveis);
                // False means the assembly reported an error. The state it reached stays in the
                // globals, so Despejo can still print it together with the stage.
                return resultado.erro.isEmpty();
            }
        // An unknown name fails the test at this point and leaves resultado as it was, so a
        // misspelt name is not mistaken for a load error.
        ADD_FAILURE() << "no reference character " << nome.toStdString();
        return false;
    }

    // The owner's benefit rows in the local table, without their row ids.
    static QString LinhasBeneficio(const QString &dono)
    {
        sqlite3 *db = Uteis::Modulo()->Dados();
        QString out;
        // Sorted by content and not by row id, because ids depend on the order of insertion and
        // would make equal loads look different.
        const QString q = "SELECT * FROM beneficios WHERE ID_PM = '" + dono + "' ORDER BY TIPO, ID_TP, BFC, ORG";
        sqlite3_stmt *st = nullptr;
        // EXPECT is used because ASSERT can only appear in a function returning void. If the
        // statement cannot be prepared, st is null, the loop does not start and sqlite3_finalize
        // accepts the null pointer.
        EXPECT_EQ(sqlite3_prepare_v2(db, q.toUtf8().constData(), -1, &st, nullptr), SQLITE_OK);
        while (st && sqlite3_step(st) == SQLITE_ROW) {
            QStringList campos;
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                const QString nome = QString::fromUtf8(sqlite3_column_name(st, i));
                // Null columns are left out, so a line lists just the columns that hold something.
                // The type is read before the text because sqlite3_column_text may convert the
                // value, after which the type is no longer defined.
                if (nome == "ID" || sqlite3_column_type(st, i) == SQLITE_NULL)
                    continue;
                campos << nome + "=" + QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, i)));
            }
            out += "  " + campos.join(' ') + "\n";
        }
        sqlite3_finalize(st);
        // Sorting on all five selected columns makes the order complete: rows that still tie print
        // the same line.
        const QString origens = "SELECT b.TIPO, b.BFC, o.ORIGEM, o.BONUS, o.VALOR FROM beneficios_org o JOIN beneficios b "
                                "ON b.ID = o.ID_BEN WHERE b.ID_PM = '" + dono + "' ORDER BY 1, 2, 3, 4, 5";
        st = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, origens.toUtf8().constData(), -1, &st, nullptr), SQLITE_OK);
        while (st && sqlite3_step(st) == SQLITE_ROW) {
            QStringList campos;
            for (int i = 0; i < sqlite3_column_count(st); ++i)
                campos << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, i)));
            // Nulls are not skipped here, unlike in the rows above. They become empty fields
            // between two spaces, so the positions have to be read with care.
            out += "  origem " + campos.join(' ') + "\n";
        }
        sqlite3_finalize(st);
        return out;
    }

    // Every value and table a load leaves, in a fixed order.
    QString Despejo() const
    {
        // References to the live globals, not copies, so the dump shows the state at the moment of
        // the call.
        const TEstadoPersonagem &e = EstadoPersonagem();
        const TPersonagemRegras &r = PersonagemRegras();
        const TEstadoBeneficios &b = EstadoBeneficios();
        const TSessao &ss = Sessao();
        QString t;
        // Section names, field names and their order are all part of the compared text. Adding,
        // renaming or moving one changes the dump of every character, and the expected files must
        // then be rewritten.
        t += Linhas("resultado")("erro", resultado.erro)("estagio", resultado.estagio).texto();
        t += Linhas("sessao")("vID_PER", ss.vID_PER)("vID_CMP", ss.vID_CMP)("vPDJ", ss.vPDJ)("vPerNovo", ss.vPerNovo)
                 .texto();
        // The fields of a section may come from either state: here the race and alternate body
        // records are read from r and the others from e.
        t += Linhas("registros")("registroPersonagem", e.registroPersonagem)("registroRaca", r.registroRaca)(
                 "registroCorpoAlt", r.registroCorpoAlt)("registroModelo", e.registroModelo)("registroModelo2",
                                                                                             e.registroModelo2)
                 .texto();
        t += Linhas("identidade")("PerNome", e.PerNome)("naoJogador", e.naoJogador)("dominios", e.dominios)(
                 "divindade", e.divindade)("organizacoes", e.organizacoes)("tendenciaLei", e.tendenciaLei)(
                 "tendenciaMoral", e.tendenciaMoral)("PFE", e.PFE)("PDA", e.PDA)("MAC", e.MAC)("DEP", e.DEP)("LID",
                                                                                                            e.LID)
                 .texto();
        t += Linhas("criatura")("idRaca", e.idRaca)("idForma", e.idForma)("tipoForma", e.tipoForma)("idModelo",
                                                                                                  e.idModelo)(
                 "idModelo2", e.idModelo2)("nomeRaca", e.nomeRaca)("idMonstroRaca", e.idMonstroRaca)(
                 "dadosVidaRaciais", e.dadosVidaRaciais)("tipoCriatura", e.tipoCriatura)("subtiposCriatura",
                                                                                         e.subtiposCriatura)(
                 "espacoAlcance", e.espacoAlcance)("categoriaIdade", e.categoriaIdade)("reducaoDano", e.reducaoDano)(
                 "atributosImpressos", e.atributosImpressos)("modificadoresImpressos", e.modificadoresImpressos)(
                 "idCorpoAlt", r.idCorpoAlt)("tamanho", r.tamanho)("movimento", r.movimento)
                 .texto();
        t += Linhas("nivel")("nivel", r.nivel)("nivelSimulado", e.nivelSimulado)("ajusteNivel", e.ajusteNivel)(
                 "nivelMaximo", e.nivelMaximo)("simulacaoAtiva", e.simulacaoAtiva)("deslocamentoNegativo",
                                                                                   e.deslocamentoNegativo)(
                 "nivelEfetivo", e.nivelEfetivo)("ultimaClasse", e.ultimaClasse)("niveis", e.niveis)
                 .texto();
        // The last entry, ativaveis, is not a stored field; it is asked from ActivatableBenefits
        // while the dump is being made.
        t += Linhas("tabelas")("pericias", e.pericias)("idiomas", e.idiomas)("idiomasEscolha", e.idiomasEscolha)(
                 "talentos", e.talentos)("PerAllTal", e.PerAllTal)("PerAllItm", e.PerAllItm)("itens", e.itens)(
                 "totaisPericias", e.totaisPericias)("habilidadesMagicas", e.habilidadesMagicas)(
                 "qualidadesEspeciais", e.qualidadesEspeciais)("modificadoresElemento", e.modificadoresElemento)(
                 "alvos", e.alvos)("grupo", e.grupo)("ativaveis", Uteis::ActivatableBenefits())
                 .texto();
        // Puts the base attributes from e next to the final attributes and modifiers from r, so a
        // difference can be traced to the base or to what was added later.
        t += Linhas("bases")("bbaClasse", e.bbaClasse)("baseFort", e.baseFort)("baseRef", e.baseRef)("baseVon",
                                                                                                   e.baseVon)(
                 "proficienciaArmas", e.proficienciaArmas)("proficienciaArmaduras", e.proficienciaArmaduras)(
                 "nivelArcano", e.nivelArcano)("nivelDivino", e.nivelDivino)("nivelPsionico", e.nivelPsionico)(
                 "nivelManobras", e.nivelManobras)("circuloArcano", e.circuloArcano)("circuloDivino",
                                                                                     e.circuloDivino)(
                 "circuloPsionico", e.circuloPsionico)("circuloManobras", e.circuloManobras)(
                 "nivelConjCombinado", e.nivelConjCombinado)("classesManobra", e.classesManobra)("disciplinas",
                                                                                                e.disciplinas)(
                 "pontosPoderMax", e.pontosPoderMax)("pontosPoder", e.pontosPoder)("atributosBase", e.atributosBase)(
                 "atributos", r.atributos)("modificadores", r.modificadores)("dadosVida", r.dadosVida)("bba", r.bba)(
                 "niveisClasse", r.niveisClasse)
                 .texto();
        t += Linhas("equipamento")("idArmadura", e.idArmadura)("idEscudo", e.idEscudo)("penalidadeArmadura",
                                                                                     e.penalidadeArmadura)(
                 "penalidadeEscudo", e.penalidadeEscudo)("destrezaMaxima", e.destrezaMaxima)("multiplicadorCarga",
                                                                                             e.multiplicadorCarga)(
                 "textoCarga", e.textoCarga)("registroTamanho", e.registroTamanho)("mensagemDestreza",
                                                                                   e.mensagemDestreza)(
                 "pesoCarregado", e.pesoCarregado)("penalidadeCarga", e.penalidadeCarga)("itemFuria", e.itemFuria)(
                 "bonusConhecimento", e.bonusConhecimento)("valorPoder", e.valorPoder)("iniciativa", e.iniciativa)(
                 "carga", r.carga)("deslocamentoReduzido", r.deslocamentoReduzido)
                 .texto();
        t += Linhas("interpretador")("magiasConcedidas", e.magiasConcedidas)("periciasClasse", e.periciasClasse)(
                 "textoEscolher", e.textoEscolher)("regeneracao", e.regeneracao)("ajusteMetamagia",
                                                                                 e.ajusteMetamagia)(
                 "metamagiasAtivas", e.metamagiasAtivas)("beneficiosAtaque", e.beneficiosAtaque)("multiplicadorDano",
                                                                                                 e.multiplicadorDano)(
                 "comandoMagiaArma", e.comandoMagiaArma)("surpresa", e.surpresa)("sufixoNivel", e.sufixoNivel)
                 .texto();
        t += Linhas("marcas")("dominio", e.dominio)("fichaAlterada", e.fichaAlterada)("recarregarNiveis",
                                                                                    e.recarregarNiveis)(
                 "recarregarIdentidade", e.recarregarIdentidade)("recarregarMagias", e.recarregarMagias)(
                 "sinergiaPendente", e.sinergiaPendente)
                 .texto();
        t += Linhas("estadoBeneficios")("origensAtivas", b.origensAtivas)("nomesOrigens", b.nomesOrigens)(
                 "detalheBonus", b.detalheBonus)("conTemporaria", b.conTemporaria)("classeArmadura", b.classeArmadura)
                 .texto();
        t += Linhas("pv")("PV_MAX", b.pv.PV_MAX)("PV_ATU", b.pv.PV_ATU)("PV_TMP", b.pv.PV_TMP)("PV_DD", b.pv.PV_DD)(
                 "PV_BF", b.pv.PV_BF)("PV_CON", b.pv.PV_CON)("PV_DN", b.pv.PV_DN)
                 .texto();
        // The rows are read from the database copy for the owner DonoPersonagem returns, so the
        // character of the load must still be the current one.
        t += "[beneficios]\n" + LinhasBeneficio(Uteis::DonoPersonagem());
        t += "[formularios]\n";
        // Nothing clears chamadas between loads, so a test that calls carrega twice gets the calls
        // of both here.
        for (const QString &l : chamadas)
            t += "  " + QString(l).replace('\r', "\\r") + "\n";
        // The stores keep CRLF line ends; turning them into LF makes each sheet line a line of the
        // dump, with no stray carriage returns when confere splits it.
        t += "[ficha]\n" + Uteis::Store(Uteis::Doc::Ficha).doc.text().replace("\r\n", "\n");
        t += "[campanha]\n" + Uteis::Store(Uteis::Doc::Conf).doc.text().replace("\r\n", "\n");
        return t;
    }

    // Compares a dump with the reference file of that character.
    static void confere(const QString &nome, const QString &despejo)
    {
        const QString arquivo = Pasta() + "/esperado/" + nome + ".txt";
        // Only the presence of the variable counts, so setting it to 0 or to nothing also rewrites
        // the files.
        if (qEnvironmentVariableIsSet("TAVRO_ATUALIZA_REFERENCIA")) {
            QDir().mkpath(Pasta() + "/esperado");
            QFile f(arquivo);
            // Opened without text mode, so the LF line ends are written unchanged on Windows too.
            // A failed ASSERT leaves only this method; the calling test goes on.
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(despejo.toUtf8());
            // Nothing is compared in this mode, so a passing run says only that the file could be
            // opened for writing.
            return;
        }
        const QString esperado = LeArquivo(arquivo);
        // An empty reference counts as missing, so a new character fails until its expected file
        // has been written once.
        ASSERT_FALSE(esperado.isEmpty()) << "missing " << arquivo.toStdString();
        if (esperado == despejo)
            return;
        // The first differing line makes the failure readable.
        const QStringList a = esperado.split('\n'), b = despejo.split('\n');
        for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i)
            if (a.value(i) != b.value(i)) {
                ADD_FAILURE() << nome.toStdString() << " line " << i + 1 << "\n  expected: " << a.value(i).toStdString()
                              << "\n  actual:   " << b.value(i).toStdString();
                return;
            }
    }
};

// The gathering's outside sources (traits, attack names) answer nothing: the reference
// characters carry none.
class ReferenciaSemFontes : public PersonagemReferencia {
protected:
    // Both answers are empty but valid, so code that asks for traits or attack names finds an
    // object to call and gets no data.
    class SemFontes : public IFontesSeparar {
    public:
        QString Caracteristica(int, const QString &) override { return {}; }
        QStringList NomesAtaque() override { return {}; }
    };
    // The global FontesSeparar pointer aims at this member during a test, so it must be taken back
    // before the fixture is destroyed.
    SemFontes fontes;

    void SetUp() override
    {
        PersonagemReferencia::SetUp();
        // The skip in the base method returns only from that method. Without this check the
        // derived setup would go on with the database not built.
        if (IsSkipped())
            return;
        Uteis::FontesSeparar() = &fontes;
    }
    void TearDown() override
    {
        // Cleared before the base clean-up, and also after a skipped setup, where setting it to
        // null does no harm. Otherwise the next test would find a pointer to a destroyed member.
        Uteis::FontesSeparar() = nullptr;
        PersonagemReferencia::TearDown();
    }
};

}
