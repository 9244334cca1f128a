/*
 * Lets ally tests run without a window, a campaign or a real rules database. SetUp loads the
 * schema, then the seed rows, and then resets the process-wide rule caches and builder state,
 * which would otherwise carry over from an earlier test. A test picks a creature with escolhe,
 * which fills the builder's entrada, and takes matching build arguments from argumentos. The two
 * benmon readers turn stored rows into plain strings, so a whole result can be compared in one
 * assertion. TearDown resets the shared state again for whichever suite runs next.
 */
#pragma once
// The ally builder on a scratch rules database: a model of the allies form, a master, and
// the campaign's active effects kept in memory.
#include "BancoMemoria.h"
#include "Beneficios.h"
#include "MontaAliado.h"
#include "MontaCriatura.h"
#include "PrintQt.h"
#include "RepositorioAtivos.h"
#include "Sessao.h"
#include "TabelasRegras.h"

#include <QFile>
#include <gtest/gtest.h>

#include <map>
#include <memory>

// The test writes the public fields and the builder reads them through the interface, so a change
// is seen at the next call. The default scores are the same six that argumentos uses, which keeps
// both ways of feeding the builder comparable.
class FormAliadoModelo : public IFormAliado {
public:
    QString dv, modelo, armadura, bonus, nome = QStringLiteral("Rex");
    QString atributos[6] = {QStringLiteral("21"), QStringLiteral("8"),  QStringLiteral("15"),
                            QStringLiteral("6"),  QStringLiteral("10"), QStringLiteral("7")};
    bool lista = true, criatura = true;
    QStringList alertas;

    QString DadosVida() override { return dv; }
    QString Modelo() override { return modelo; }
    QString Armadura() override { return armadura; }
    QString BonusArmadura() override { return bonus; }
    // The index must be 0 to 5, in the order strength, dexterity, constitution, intelligence,
    // wisdom, charisma.
    QString Atributo(int i) override { return atributos[i]; }
    QString Nome() override { return nome; }
    bool ListaSelecionada() override { return lista; }
    bool CriaturaSelecionada() override { return criatura; }
    // Alerts are kept in the order they were raised instead of being shown, so a test can check
    // both their text and their number.
    void Alerta(const QString &t) override { alertas << t; }
};

// Mestre returns a copy of m, so a test changes the master by writing to m before the call that
// reads it.
class MestreModelo : public IMestreAliado {
public:
    TMestreAliado m;
    TMestreAliado Mestre() override { return m; }
};

// Active effects by owner key.
class AtivosModelo : public IRepositorioAtivos {
public:
    QList<TLinhaAtivo> linhas;
    // Queries that return an empty result here ignore whatever linhas holds; DoDono is the one
    // that reads it back.
    QList<TLinhaAtivo> DaAcao(const QString &, int, qint64) override { return {}; }
    // Two rows are the same effect when tipo, idAcao and idCmp agree, whatever their other fields
    // hold. A duplicate returns false and leaves the stored row as it was.
    bool InsereSeAusente(const TLinhaAtivo &linha) override
    {
        for (const TLinhaAtivo &l : linhas)
            if (l.tipo == linha.tipo && l.idAcao == linha.idAcao && l.idCmp == linha.idCmp)
                return false;
        linhas << linha;
        // The id is the list's size after the append, so the first row gets 1. It stays unique
        // because no method of this class removes a row.
        linhas.last().id = linhas.size();
        return true;
    }
    // Deletions do nothing, so a row inserted earlier in a test is still returned by DoDono
    // afterwards.
    void ApagaAcao(const QString &, int, qint64) override {}
    void ApagaLinhas(const QList<qint64> &, const QString &, qint64) override {}
    // Rows come back as copies in insertion order. The last argument is ignored, so both of its
    // values give the same list.
    QList<TLinhaAtivo> DoDono(const QString &tipo, qint64 idCmp, bool) override
    {
        QList<TLinhaAtivo> r;
        for (const TLinhaAtivo &l : linhas)
            if (l.tipo == tipo && l.idCmp == idCmp)
                r << l;
        return r;
    }
    QList<TLinhaAtivo> Todas(const QString &) override { return {}; }
    QList<TLinhaAtivo> DaAcaoOuOrigem(const QString &, int, const QString &) override { return {}; }
    QString Resumo(qint64) override { return {}; }
    void GravaResumoPV(qint64, const QString &, int) override {}
};

// A bestiary pane and page that only hold what the builder sets: the same creature built
// in the bestiary, to compare with the ally.
class PainelAliadosModelo : public IPainelCriatura {
public:
    // The fixed answers stand for a pane where nothing is chosen; nivel and tamanho are the two
    // values that can vary.
    QString Modelo2() override { return {}; }
    int Modelo2Indice() override { return 0; }
    bool Regra() override { return false; }
    QString nivel;
    QString Nivel() override { return nivel; }
    // Turns the level text into a zero-based position: "3" gives 2, and an empty text gives -1 for
    // no selection. Text that is not a number also ends at -1, because toInt returns 0 for it.
    int NivelIndice() override { return nivel.isEmpty() ? -1 : nivel.toInt() - 1; }
    void SelecionaNivel(const QString &) override {}
    int TamanhoTag() override { return 0; }
    void DefineTamanhoTag(int) override {}
    // The calculated size is dropped; tamanho changes through MostraTamanho or by direct
    // assignment.
    void DefineTamanhoCalculado(const QString &) override {}
    QString Tamanho() override { return tamanho; }
    void MostraTamanho(const QString &t) override { tamanho = t; }
    QString Tendencia1() override { return {}; }
    QString Tendencia2() override { return {}; }
    void AcrescentaClasse(const QString &) override {}
    void RetiraClasse(const QString &) override {}
    void ZeraDadosVida() override {}
    QString NomeDado() override { return {}; }
    bool Feminino() override { return false; }
    bool PvMaximo() override { return false; }
    int EscudoIndice() override { return 0; }
    QString Escudo() override { return {}; }
    int EscudoBonusIndice() override { return -1; }
    QString EscudoBonus() override { return {}; }
    void HabilitaTendencias(bool) override {}
    void PreencheVagasTalento(int) override {}
    void Alerta(const QString &) override {}
    QString tamanho;
};

class PaginaAliadosModelo : public IPaginaCriatura {
public:
    void Carrega(const QString &) override {}
};

// Tests pick rows by id, so ids must stay stable. Each monstro row names its type by text, and
// that text must match a NOME in tipo exactly. The 43 in Zumbi's benefit string is the id of the
// Natural bonus row, so those two change together. Being inline, the pointer can be defined in a
// header that several test files include.
inline const char *kLinhasAliados = R"(
insert into bonus (ID, BONUS, ABREV, SURPRESA, TOQUE, ACUMULA) values
  (0,'Cumulativo','CUM','1','1','1'), (4,'Deflexão','DEF','1','1','0'), (43,'Natural','NAT','1','0','1'),
  (44,'Natural do Mestre','NTM','1','0','0'), (10,'Armadura','ARD','1','0','0'), (15,'Merito','MER','1','1','1');
insert into tipo (ID, NOME, DV, BBA, FORT, REF, VON, ND_DV) values
  (1,'Gigante','d8',15,12,0,0,NULL), (2,'Animal','d8',15,12,12,0,NULL), (3,'Besta Mágica','d10',20,12,12,0,NULL),
  (4,'Morto-Vivo','d12',10,0,0,12,NULL), (5,'Humanoide','d8',15,0,12,0,NULL), (6,'Extraplanar','d8',20,12,12,12,NULL),
  (7,'Dragão','d12',20,12,12,12,4);
insert into tamanho (ID, ANTERIOR, ATUAL, FORCA, DESTREZA, CONSTITUICAO, AC_CA, ESPACO, ALCANCE) values
  (6,'Médio','Grande',8,-2,4,-1,3,1.5);
insert into monstro (ID, MONSTRO, TIPO, SUBTIPO, TAMANHO, DV, QTD_DV, ESPACO, ALCANCE, DESL_TERRA, DESL_VOO, FORTITUDE,
                     REFLEXOS, VONTADE, ND, CA_MATURAL, RM, TENDENCIAF, ID_FON, PAGINA, PROG2_DE, PROG2_TM, ID_CLA)
  values (10,'Ogro','Gigante','','Grande','d8',4,3,3,'12','',12,0,0,3,5,NULL,'Geralmente','1','199',NULL,NULL,NULL),
         (11,'Lobo','Animal','','Médio','d8',2,1.5,1.5,'15','',12,12,0,1,2,NULL,'Sempre','1','271',4,'Grande',NULL),
         (12,'Gato','Animal','','Miúdo','d8',1,0.75,0,'9','',12,12,0,0.25,0,NULL,'Sempre','1','270',NULL,NULL,NULL),
         (13,'Fera Dracônica','Dragão','','Médio','d12',4,1.5,1.5,'9','',12,12,12,2,0,NULL,'Sempre','1','1',NULL,NULL,NULL),
         (14,'Sátiro','Extraplanar','','Médio','d10',1,1.5,1.5,'9','',12,12,12,1,0,20,'Sempre','1','1',NULL,NULL,NULL),
         (15,'Cavalo Pesado','Animal','','Grande','d10',3,3,1.5,'15','',12,12,0,1,0,NULL,'Sempre','1','273',NULL,NULL,NULL),
         (16,'Sombra Menor','Morto-Vivo','Incorpóreo','Médio','d12',3,1.5,1.5,'0','12',0,0,12,3,0,NULL,'Sempre','1','221',NULL,NULL,NULL);
insert into modelo (ID, MODELO, MONSTRO, TIPO_APLICA, TIPO, SUBTIPO, DV, FORCA, FOR_MOD, DESTREZA, DES_MOD, CONSTITUICAO,
                    CON_MOD, INTELIGENCIA, INT_MOD, ND, DESL_TERRA, DESL_VOO, TIPO_VOO, FORTITUDE, REFLEXOS, VONTADE,
                    BENEFICIOS, ID_FON, PAGINA, TAMANHO)
  values (20,'Zumbi','% Zumbi','1,2,5','Morto-Vivo','','d12',2,'S',0,'',0,'N',0,'N',1,'','','',0,0,12,
          '<BF>|<BTP>43|<CA>2|','1','265',''),
         (22,'Alado','%','1,2,3,5,6,7','','','++',0,'',0,'',0,'',0,'',0,'MOV*1.5','','Ruim',0,0,0,'','1','1',''),
         (23,'Licantropo','% Licantropo','1,2,5','','Metamorfo','',0,'',0,'',0,'',0,'',1,'','','',0,0,0,'','1','2',''),
         (51,'Modelo 51','% 51','1,2,5','','','',20,'S',0,'',0,'',0,'',0,'','','',0,0,0,'','1','3',''),
         (61,'Modelo 61','% 61','1,2,5','','','',20,'S',4,'S',0,'',0,'',0,'','','',0,0,0,'','1','4','');
insert into classe (ID, CLASSE, DV, BBA, FORT, REFL, VONT, ID_FON, PAGINA) values
  (5,'Bárbaro','d12',20,'12','0','0','1','25'), (18,'Combatente','d8',20,'12','0','0','1','1'),
  (30,'Plebeu','d4',10,'0','0','0','1','2');
insert into talento (ID, TALENTO, BENEFICIOS) values
  (72,'Evasão',''), (81,'Ataques Múltiplos',''), (1187,'Evasão Aprimorada',''), (1790,'Partilhar Magias',''),
  (1638,'Vínculo Empático',''), (2473,'Vínculo Com Companheiro Animal',''), (2474,'Devoção',''),
  (100,'Vitalidade','<BF>|<BTP>4|<CA>1|'), (101,'Prontidão','sem bônus de ficha'), (102,'Fúria',''), (103,'Esquiva Sobrenatural',''),
  (63,'Proeza Épica','<BF>|<AC>1|<TPA>ALL|');
)";

class AliadosBase : public ::testing::Test {
protected:
    // The test framework builds a new fixture object for each test, so each one starts with its
    // own database and rows written by one test never reach another.
    std::unique_ptr<BancoMemoria> banco = std::make_unique<BancoMemoria>();
    FormAliadoModelo form;
    MestreModelo mestre;
    AtivosModelo ativos;

    // The schema has to run first because the seed rows insert into its tables. If the schema file
    // cannot be opened, the assertion leaves SetUp and the test body is skipped, while TearDown
    // still runs.
    void SetUp() override
    {
        QFile schema(QStringLiteral(TAVRO_SOURCE_DIR "/data/schema.sql"));
        ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
        banco->ExecDD(QString::fromUtf8(schema.readAll()));
        banco->ExecDD(QString::fromUtf8(kLinhasAliados));
        // Cached rules may come from the database of an earlier test, so they are dropped once
        // this one is filled.
        Uteis::LimpaCachesRegras();
        EstadoBeneficios() = TEstadoBeneficios();
        CriaturaRegras() = TCriaturaRegras();
        EstadoCriatura() = TEstadoCriatura();
        EstadoAliado() = TEstadoAliado();
        Sessao().vMontando = false;
        Sessao().vID_CMP = QStringLiteral("3");
        // A default master of level 5; a test that needs another one overwrites these fields
        // before it builds.
        mestre.m.idPersonagem = QStringLiteral("7");
        mestre.m.nivel = 5;
        mestre.m.raca = QStringLiteral("Humano");
    }
    // Runs before the fixture's members are destroyed, so banco still exists while the shared
    // state is being reset.
    void TearDown() override
    {
        EstadoBeneficios() = TEstadoBeneficios();
        EstadoCriatura() = TEstadoCriatura();
        EstadoAliado() = TEstadoAliado();
        CriaturaRegras() = TCriaturaRegras();
        Sessao().vID_CMP = QStringLiteral("0");
        Uteis::LimpaCachesRegras();
    }

    // The statement needs one placeholder, which receives the id. Columns are stored under their
    // own names as text, which is the record form the builder takes. An id with no row gives an
    // empty record, not a failure.
    TRegistroCriatura linha(const QString &sql, int id)
    {
        Sql::Comando q = banco->Prepara(sql);
        q.bind(1, qlonglong(id));
        TRegistroCriatura r;
        if (q.step())
            for (int c = 0; c < q.colunas(); ++c)
                r.insert(q.nome(c), q.texto(c));
        return r;
    }
    // The allies form's choice: a catalogue row as an ally of a kind, from a source.
    void escolhe(TMontaAliado &m, int idCriatura, const QString &tipo, const QString &fonte = QString(), int idClasse = 0)
    {
        m.entrada.tipo = tipo;
        m.entrada.fonte = fonte;
        m.entrada.registro = linha(QStringLiteral("SELECT * FROM monstro WHERE ID = ?"), idCriatura);
        // An idClasse of 0 means no class: the record is replaced by an empty one, so a class from
        // an earlier choice on the same builder does not linger.
        m.entrada.registroClasse =
            idClasse ? linha(QStringLiteral("SELECT * FROM classe WHERE ID = ?"), idClasse) : TRegistroCriatura();
        // Fifty entries of three empty strings have the same shape as the feat list of a loaded
        // creature (id, name, mark), so indexing an unused slot stays in range.
        m.entrada.talentos = QVector<QStringList>(50, QStringList{QString(), QString(), QString()});
    }
    // A list with fewer than six scores leaves the rest as empty text, because value() returns an
    // empty string past the end. Armour and its bonus are cleared so that a build wears none
    // unless the test sets it.
    TArgumentosAliado argumentos(const QString &dv, const QString &modelo = QString(),
                                 const QStringList &atributos = {"21", "8", "15", "6", "10", "7"})
    {
        TArgumentosAliado a;
        a.qtdDv = dv;
        a.modelo = modelo;
        for (int i = 0; i < 6; ++i)
            a.atributos[i] = atributos.value(i);
        a.armadura.clear();
        a.bonus.clear();
        return a;
    }
    // Every contribution of an owner: "TIPO/ID_TP/BFC ORIGEM BONUS=VALOR" lines, sorted.
    QStringList contribuicoes(const QString &dono)
    {
        // The inner join gives one line per origin, so a benmon row fed by two sources appears
        // twice and one without an origin does not appear.
        Sql::Comando q = banco->Prepara(QStringLiteral(
            "SELECT b.TIPO, b.ID_TP, b.BFC, o.ORIGEM, o.BONUS, o.VALOR FROM benmon b JOIN benmon_org o ON o.ID_BEN = b.ID "
            "WHERE b.ID_PM = ?"));
        q.bind(1, dono);
        QStringList r;
        while (q.step())
            r << q.texto(0) + QLatin1Char('/') + q.texto(1) + QLatin1Char('/') + q.texto(2) + QLatin1Char(' ') + q.texto(3) +
                     QLatin1Char(' ') + q.texto(4) + QLatin1Char('=') + q.texto(5);
        // The query sets no order, so sorting here keeps the comparison independent of the order
        // of insertion.
        r.sort();
        return r;
    }
    // Shows the stored columns of each benmon row, where contribuicoes shows the origins behind
    // them. A mismatch between the two points to the step that combines bonuses.
    QStringList linhasBenmon(const QString &dono)
    {
        Sql::Comando q = banco->Prepara(QStringLiteral("SELECT TIPO, ID_TP, BFC, NAT, NTM, DEF, CUM, ORG FROM benmon "
                                                       "WHERE ID_PM = ? ORDER BY TIPO, ID_TP, BFC"));
        q.bind(1, dono);
        QStringList r;
        while (q.step()) {
            QStringList l;
            // The bound must equal the number of columns selected above, from TIPO to ORG.
            for (int c = 0; c < 8; ++c)
                l << q.texto(c);
            r << l.join(QLatin1Char('|'));
        }
        return r;
    }
};
