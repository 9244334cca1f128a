// Saving a user's creature against a real tavro-server: the server holds it under its own
// ids, the local rules database mirrors it under the same ids, and another program's copy
// follows the author's changes.
#include "World.h"
#include "../../campaign/ui/FormServidor.h"

#include "../TextoPaginaCriatura.h"

#include "BancoMemoria.h"
#include "CalculadoraBestiario.h"
#include "CopiaBancoRegras.h"
#include "EditorCriatura.h"
#include "FrmModulo.h"
#include "IBancoRegras.h"
#include "SalvaCriatura.h"
#include "Sessao.h"
#include "TabelasRegras.h"

#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace test;

namespace {

const char *const kCatalogoSalva = R"(
insert into item (ID, ITEM, CLASSIFICACAO) values (459,'Mordida','Ataque Natural'), (11,'Montante','Arma'),
  (465,'Anel de Proteção +1','Anel Mágico');
insert into talento (ID, TALENTO) values (1,'Ataque Poderoso'), (2,'Prontidão');
insert into pericias (ID, PERICIA) values (5,'Ouvir');
insert into classe (ID, CLASSE) values (7,'Guerreiro'), (3,'Bárbaro');
insert into idiomas (ID, IDIOMA) values (1,'Comum'), (6,'Gigante');
insert into monstro (ID, MONSTRO, TIPO, TAMANHO, DV, QTD_DV, BIPEDE, ORGANIZACAO, FORCA, DESTREZA, CONSTITUICAO, ESPACO,
                     ALCANCE, DESL_TERRA, FORTITUDE, ND, CA_MATURAL, AMBIENTE)
  values (1,'Ogro','Gigante','Grande','d8',4,'B','Solitário',21,8,15,3,3,'9',12,3,5,'Colinas');
insert into monstro_atq (ID, ORD, ID_MON, QTD, ID_ARM, BONUS, BASE, QTD_DADO, DADO, XFOR, MAGICO, USA_BBA) values
  (50, 1, 1, 1, 11, NULL, '1', '2', 'd8', 1.5, NULL, '1'),
  (51, 2, 1, 1, 11, NULL, '2', '2', 'd8', 1.0, NULL, '1');
insert into monstro_tal (ID, ID_MON, ID_TAL, TIPO) values (70, 1, 1, 'Bônus');
)";

class SalvaCriaturaServidorTest : public WorldSuite<SalvaCriaturaServidorTest> {
public:
    static inline const std::string kSettings;

protected:
    QTemporaryDir pasta;
    TMensagem *dialogo = nullptr;

    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        MestreNoServidor(pasta, *world);
        {
            QFile schema(QStringLiteral(TAVRO_SOURCE_DIR "/data/schema.sql"));
            ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
            BancoMemoria b(pasta.filePath(QStringLiteral("dd.dll")));
            ASSERT_TRUE(b.ExecDD(QString::fromUtf8(schema.readAll())));
            ASSERT_TRUE(b.ExecDD(QString::fromUtf8(kCatalogoSalva)));
        }
        Uteis::RecriaModulo();
        dialogo = NovoDialogo();
        auto &db = world->server;
        for (const char *t : {"monstro", "monstro_item", "monstro_atq", "monstro_tal", "especiais", "monstro_prc",
                              "animal", "raca", "raca_idm"})
            db.sql(std::string("DELETE FROM comum.") + t);
    }
    void TearDown() override
    {
        DesfazFormServidor(dialogo);
        // No rules row read in one test answers for the next one's database.
        Uteis::LimpaCachesRegras();
    }

    // The editor at the ogre, renamed, as the master leaves it before saving.
    static std::unique_ptr<EditorCriatura::TEditor> OgroEditado(const QString &nome)
    {
        auto e = std::make_unique<EditorCriatura::TEditor>(EditorCriatura::LeituraDoBanco());
        e->FormShow();
        e->TShowTimer(Sessao().vID_USU.toLongLong());
        EXPECT_TRUE(e->CmbBasearChange(e->IndiceBasear(QStringLiteral("Ogro"))).ok);
        e->Define(QStringLiteral("EdtMONSTRO"), nome);
        return e;
    }
    static std::string Local(const QString &sql)
    {
        Sql::Comando q = Regras::Banco().Prepara(sql);
        QStringList r;
        while (q.step()) {
            QStringList l;
            for (int c = 0; c < q.colunas(); ++c)
                l << (q.nulo(c) ? QStringLiteral("-") : q.texto(c));
            r << l.join(QLatin1Char('|'));
        }
        return r.join(QLatin1Char(';')).toStdString();
    }
    static std::string Servidor(const std::string &sql) { return world->server.scalar(sql); }

    // The program on the rules database the build made, in place of the small catalogue;
    // false when it was not built.
    bool BancoRegrasReal()
    {
        QFile::remove(pasta.filePath(QStringLiteral("dd.dll")));
        if (CopiaBancoRegras(pasta).isEmpty())
            return false;
        Uteis::RecriaModulo();
        Uteis::LimpaCachesRegras();
        return true;
    }
    // The attacks of the creature's page as the bestiary builds it at its defaults, without
    // their labels (the editor names the rows by their place).
    static std::string LinhasDeAtaque(qint64 id)
    {
        const Bestiario::TCalculoCriatura c = Bestiario::CalculaCriatura({id, 0, 0, 0});
        static const QRegularExpression rotulo(QStringLiteral("^(Ataque( Total)?:|ou|e) "));
        QStringList r;
        for (QString l : TextoPaginaCriatura(c.pagina).split(QLatin1Char('\n')))
            if (l.contains(QStringLiteral("(Dano: ")))
                r << l.remove(rotulo);
        return r.join(QLatin1Char('\n')).toStdString();
    }
    static std::string LinhasDeAtaque(const QString &catalogo)
    {
        return LinhasDeAtaque(
            QString::fromStdString(Local(QStringLiteral("SELECT ID FROM monstro WHERE MONSTRO = '%1'").arg(catalogo))).toLongLong());
    }
    // Catalogue creature `base` saved through the editor as the user's `nome`, then copied
    // back from the server's rows alone, as another program copies it; its id, 0 on failure.
    static qint64 CopiaDoCatalogo(const QString &base, const QString &nome)
    {
        EditorCriatura::TEditor e(EditorCriatura::LeituraDoBanco());
        e.FormShow();
        e.TShowTimer(Sessao().vID_USU.toLongLong());
        if (!e.CmbBasearChange(e.IndiceBasear(base)).ok)
            return 0;
        e.Define(QStringLiteral("EdtMONSTRO"), nome);
        const QString dito = SalvaCriatura::Salvar(e, SalvaCriatura::Padrao());
        EXPECT_EQ(dito.toStdString(), "Criatura Salva e Adicionada a Sua Lista!");
        const qint64 id = e.idEditado.toLongLong();
        if (id <= 0)
            return 0;
        for (const char *t : {"monstro", "monstro_atq", "monstro_item", "monstro_tal", "especiais", "monstro_prc"})
            Regras::Banco()
                .Prepara(QStringLiteral("DELETE FROM %1 WHERE %2 = %3")
                             .arg(QLatin1String(t), QLatin1String(t == std::string("monstro") ? "ID" : "ID_MON"))
                             .arg(id))
                .run();
        QString erro;
        EXPECT_TRUE(SalvaCriatura::Baixar(id, &erro)) << erro.toStdString();
        return id;
    }
};

}

TEST_F(SalvaCriaturaServidorTest, TheMastersOgreIsSavedOnTheServerAndMirroredUnderTheSameIds)
{
    const SalvaCriatura::TSalva s = SalvaCriatura::Padrao();
    EXPECT_EQ(s.usuario, world->mestre);
    auto e = OgroEditado(QStringLiteral("Ogro 'Rei', das Colinas"));
    e->Define(QStringLiteral("CmbAMBIENTE"), QStringLiteral("Colinas, Montanhas e Planícies"));
    e->Define(QStringLiteral("EdtFORCA"), QStringLiteral("Nula"));
    e->Define(QStringLiteral("EdtRD_TIPO"), QStringLiteral("magia"));
    e->Define(QStringLiteral("CmbDESL_VOO"), QStringLiteral("4,5"));
    ASSERT_EQ(e->GridAtaques.Linhas(), 3);
    EXPECT_EQ(SalvaCriatura::Salvar(*e, s), "Criatura Salva e Adicionada a Sua Lista!");

    const qint64 id = e->idEditado.toLongLong();
    ASSERT_GE(id, 10001);
    const std::string w = " FROM comum.monstro WHERE ID = " + world->s(id);
    EXPECT_EQ(Servidor("SELECT MONSTRO" + w), "Ogro 'Rei', das Colinas");
    EXPECT_EQ(Servidor("SELECT PAGINA" + w), world->s(world->mestre));
    // The null Strength keeps no score, on the server and in the local copy.
    EXPECT_EQ(Servidor("SELECT coalesce(CAST(FORCA AS TEXT), '-') || FOR_MOD || RD_TIPO" + w), "-N/magia");
    EXPECT_EQ(Servidor("SELECT AMBIENTE" + w), "Colinas, Montanhas e Planícies");
    EXPECT_EQ(Servidor("SELECT count(*) FROM comum.monstro_atq WHERE ID_MON = " + world->s(id) + " AND ID > 1000000"), "2");

    const QString ids = QString::number(id);
    EXPECT_EQ(Local(QStringLiteral("SELECT MONSTRO, AMBIENTE, FORCA, FOR_MOD, DESL_VOO, ID_FON, PAGINA FROM monstro WHERE ID = ") + ids),
              "Ogro 'Rei', das Colinas|Colinas, Montanhas e Planícies|-|N|4.5|99|" + world->s(world->mestre));
    // The child rows locally carry the server's ids.
    const std::string atqServidor =
        Servidor("SELECT MIN(ID) || ',' || MAX(ID) FROM comum.monstro_atq WHERE ID_MON = " + world->s(id));
    EXPECT_EQ(Local(QStringLiteral("SELECT MIN(ID) || ',' || MAX(ID) FROM monstro_atq WHERE ID_MON = ") + ids), atqServidor);
    EXPECT_EQ(Local(QStringLiteral("SELECT ORD, TIPO, BASE, USA_BBA FROM monstro_atq WHERE ID_MON = %1 ORDER BY ORD").arg(id)),
              "1|Ataque:|1|1;2|Ataque Total:|1|1");

    // A second save updates the same rows; an emptied list goes on both sides.
    e->GridTAL.Reinicia();
    e->Define(QStringLiteral("EdtFORCA"), QStringLiteral("23"));
    EXPECT_EQ(SalvaCriatura::Salvar(*e, s), "Criatura Salva e Adicionada a Sua Lista!");
    EXPECT_EQ(e->idEditado.toLongLong(), id);
    EXPECT_EQ(Servidor("SELECT count(*) FROM comum.monstro"), "1");
    EXPECT_EQ(Servidor("SELECT FORCA" + w), "23");
    EXPECT_EQ(Servidor("SELECT count(*) FROM comum.monstro_tal"), "0");
    EXPECT_EQ(Local(QStringLiteral("SELECT count(*) FROM monstro_tal WHERE ID_MON = ") + ids), "0");
    EXPECT_EQ(Local(QStringLiteral("SELECT FORCA FROM monstro WHERE ID = ") + ids), "23");
}

TEST_F(SalvaCriaturaServidorTest, RefusedSavesWriteNothingAndSayWhy)
{
    const SalvaCriatura::TSalva s = SalvaCriatura::Padrao();
    const auto contagem = [&] {
        return Servidor("SELECT count(*) FROM comum.monstro") + "/" +
               Local(QStringLiteral("SELECT count(*) FROM monstro"));
    };
    const std::string antes = contagem();
    auto e = OgroEditado(QStringLiteral("Ogro"));
    EXPECT_EQ(SalvaCriatura::Salvar(*e, s), "Já existe uma Criatura com este Nome!");
    e->Define(QStringLiteral("EdtMONSTRO"), QStringLiteral("  "));
    EXPECT_EQ(SalvaCriatura::Salvar(*e, s), "Defina o Nome da Criatura!");
    e->Define(QStringLiteral("EdtMONSTRO"), QStringLiteral("Ogro Novo"));
    e->Define(QStringLiteral("EdtCA_MATURAL"), QStringLiteral("abc"));
    const QString dito = SalvaCriatura::Salvar(*e, s);
    EXPECT_TRUE(dito.contains(QStringLiteral("Armadura Natural"))) << dito.toStdString();
    EXPECT_EQ(contagem(), antes);

    // Someone else's creature: the server refuses, nothing changes on either side.
    e->Define(QStringLiteral("EdtCA_MATURAL"), QStringLiteral("5"));
    world->server.sql("INSERT INTO comum.monstro (ID, MONSTRO, ID_FON, PAGINA) VALUES (10001, 'Alheio', 99, '" +
                      world->s(world->jog1) + "')");
    e->idEditado = QStringLiteral("10001");
    const std::string comAlheio = contagem();
    const QString recusa = SalvaCriatura::Salvar(*e, s);
    EXPECT_TRUE(recusa.startsWith(QStringLiteral("Erro ao Gravar a Criatura!"))) << recusa.toStdString();
    EXPECT_EQ(contagem(), comAlheio);
    EXPECT_EQ(Servidor("SELECT MONSTRO FROM comum.monstro WHERE ID = 10001"), "Alheio");
}

TEST_F(SalvaCriaturaServidorTest, AnotherProgramCopiesTheCreatureAndFollowsTheAuthorsChanges)
{
    auto &db = world->server;
    const std::string j = world->s(world->jog1);
    db.sql("INSERT INTO comum.monstro (ID, MONSTRO, ID_FON, PAGINA, ESPACO, AMBIENTE, ID_CLA, NIV_CLA, DATA_AT, DESCRICAO) VALUES "
           "(10001, 'Urso Ágil', 99, '" + j + "', 1.5, 'Colinas, Montanhas e Planícies', 7, 3, '2026/01/01 10:00:00', 'Um urso')");
    db.sql("INSERT INTO comum.monstro_atq (ID, ORD, ID_MON, TIPO, XFOR) VALUES (1000001, 1, 10001, 'Ataque:', 1.5)");
    db.sql("INSERT INTO comum.raca (ID, ID_MON, RACA) VALUES (10001, 10001, 'Urso')");

    QString erro;
    EXPECT_TRUE(SalvaCriatura::Baixar(9999, &erro));
    EXPECT_TRUE(SalvaCriatura::Baixar(10001, &erro)) << erro.toStdString();
    EXPECT_EQ(Local("SELECT MONSTRO, BUSCA, ESPACO, AMBIENTE, ID_CLA, NIV_CLA, DESCRICAO FROM monstro WHERE ID = 10001"),
              "Urso Ágil|Urso Agil|1.5|Colinas, Montanhas e Planícies|7|3|Um urso");
    EXPECT_EQ(Local("SELECT ID, XFOR FROM monstro_atq WHERE ID_MON = 10001"), "1000001|1.5");
    EXPECT_EQ(Local("SELECT ID FROM raca WHERE ID_MON = 10001"), "10001");

    // No change on the server: nothing is written (a local edit survives).
    Regras::Banco().Prepara(QStringLiteral("UPDATE monstro SET ORGANIZACAO = 'local' WHERE ID = 10001")).run();
    EXPECT_TRUE(SalvaCriatura::Baixar(10001, &erro));
    EXPECT_EQ(Local("SELECT ORGANIZACAO FROM monstro WHERE ID = 10001"), "local");

    // The author changes it: a later stamp replaces the row and every child table.
    db.sql("UPDATE comum.monstro SET MONSTRO = 'Urso Velho', DATA_AT = '2026/02/01 10:00:00' WHERE ID = 10001");
    db.sql("DELETE FROM comum.raca");
    db.sql("UPDATE comum.monstro_atq SET ID = 1000002");
    EXPECT_TRUE(SalvaCriatura::Baixar(10001, &erro));
    EXPECT_EQ(Local("SELECT MONSTRO, ORGANIZACAO FROM monstro WHERE ID = 10001"), "Urso Velho|-");
    EXPECT_EQ(Local("SELECT ID FROM monstro_atq WHERE ID_MON = 10001"), "1000002");
    EXPECT_EQ(Local("SELECT count(*) FROM raca WHERE ID_MON = 10001"), "0");

    // A local failure keeps the previous copy whole.
    db.sql("UPDATE comum.monstro SET MONSTRO = 'Urso Quebrado', DATA_AT = '2026/03/01 10:00:00' WHERE ID = 10001");
    Regras::Banco().Prepara(QStringLiteral("CREATE TRIGGER falha_copia BEFORE INSERT ON monstro_atq "
                                           "BEGIN SELECT RAISE(ABORT, 'disco cheio'); END")).run();
    EXPECT_FALSE(SalvaCriatura::Baixar(10001, &erro));
    EXPECT_TRUE(erro.startsWith(QStringLiteral("Falha em Adicionar a criatura na sua Lista!"))) << erro.toStdString();
    EXPECT_EQ(Local("SELECT MONSTRO FROM monstro WHERE ID = 10001"), "Urso Velho");
    EXPECT_EQ(Local("SELECT ID FROM monstro_atq WHERE ID_MON = 10001"), "1000002");
}

// The server kept the save but the local mirror failed: the mirror is rolled back whole,
// the user is told, and saving again (now an update) makes the copy.
TEST_F(SalvaCriaturaServidorTest, AFailedMirrorIsUndoneAndSaid)
{
    const SalvaCriatura::TSalva s = SalvaCriatura::Padrao();
    auto e = OgroEditado(QStringLiteral("Ogro Espelhado"));
    Regras::Banco().Prepara(QStringLiteral("CREATE TRIGGER falha_espelho BEFORE INSERT ON monstro_tal "
                                           "BEGIN SELECT RAISE(ABORT, 'disco cheio'); END")).run();
    const QString dito = SalvaCriatura::Salvar(*e, s);
    EXPECT_TRUE(dito.contains(QStringLiteral("disco cheio"))) << dito.toStdString();
    EXPECT_FALSE(dito.contains(QStringLiteral("Criatura Salva")));
    const qint64 id = e->idEditado.toLongLong();
    ASSERT_GE(id, 10001);
    EXPECT_EQ(Local(QStringLiteral("SELECT count(*) FROM monstro WHERE ID = %1").arg(id)), "0");
    EXPECT_EQ(Local(QStringLiteral("SELECT count(*) FROM monstro_atq WHERE ID_MON = %1").arg(id)), "0");
    Regras::Banco().Prepara(QStringLiteral("DROP TRIGGER falha_espelho")).run();
    EXPECT_EQ(SalvaCriatura::Salvar(*e, s), "Criatura Salva e Adicionada a Sua Lista!");
    EXPECT_EQ(e->idEditado.toLongLong(), id);
    EXPECT_EQ(Servidor("SELECT count(*) FROM comum.monstro"), "1");
    EXPECT_EQ(Local(QStringLiteral("SELECT count(*) FROM monstro WHERE ID = %1").arg(id)), "1");
}

// A catalogue creature whose weapon was made for another size than its own (the Huge cloud
// giant skeleton's Gargantuan morningstar) keeps that size through its copy: saved on the
// server, copied back by another program and reopened in the editor, it deals the
// catalogue's dice.
TEST_F(SalvaCriaturaServidorTest, ACopyKeepsTheSizeItsWeaponWasMadeFor)
{
    if (!BancoRegrasReal())
        GTEST_SKIP() << "no rules database";
    ASSERT_EQ(Local(QStringLiteral("SELECT a.TAM_ARM || '/' || m.TAMANHO FROM monstro_atq a JOIN monstro m ON m.ID = a.ID_MON "
                                   "WHERE m.MONSTRO = 'Esqueleto de Gigante das Nuvens' AND a.TAM_ARM IS NOT NULL")),
              "Imenso/Enorme");
    const std::string ataquesCatalogo = LinhasDeAtaque(QStringLiteral("Esqueleto de Gigante das Nuvens"));
    ASSERT_NE(ataquesCatalogo.find("Dano: 4d6"), std::string::npos) << ataquesCatalogo;

    const qint64 id = CopiaDoCatalogo(QStringLiteral("Esqueleto de Gigante das Nuvens"), QStringLiteral("Esqueleto Errante"));
    ASSERT_GT(id, 0);
    EXPECT_EQ(Servidor("SELECT count(*) FROM comum.monstro_atq WHERE ID_MON = " + world->s(id) + " AND TAM_ARM = 'Imenso'"),
              "1");
    EXPECT_EQ(LinhasDeAtaque(id), ataquesCatalogo);

    // Reopened from the server and saved again, the row still knows its weapon's size, and
    // keeps it when changed in the editor; a weapon added there is the creature's size.
    const SalvaCriatura::TSalva s = SalvaCriatura::Padrao();
    auto r = std::make_unique<EditorCriatura::TEditor>(EditorCriatura::LeituraDoBanco());
    r->CarregaListas();
    r->FormShow();
    r->TShowTimer(Sessao().vID_USU.toLongLong());
    ASSERT_TRUE(r->CmbReabrirChange(r->IndiceReabrir(QStringLiteral("Esqueleto Errante"))).ok);
    const int linha = r->GridAtaques.LinhaCom(10, QStringLiteral("Imenso"));
    ASSERT_GE(linha, 1);
    EXPECT_EQ(SalvaCriatura::Salvar(*r, s).toStdString(), "Criatura Salva e Adicionada a Sua Lista!");
    EXPECT_EQ(LinhasDeAtaque(id), ataquesCatalogo);
    r->GridAtaquesCellClick(linha);
    EXPECT_EQ(r->BtnAddATQClick(), "");
    EXPECT_EQ(r->GridAtaques.Celula(linha, 10), "Imenso");
    const QString arma = r->GridAtaques.Celula(linha, 3);
    r->Define(QStringLiteral("CmbATAQUE"), arma);
    r->CmbATAQUEChange();
    EXPECT_EQ(r->BtnAddATQClick(), "");
    EXPECT_EQ(r->GridAtaques.Celula(r->GridAtaques.Linhas() - 1, 3), arma);
    EXPECT_EQ(r->GridAtaques.Celula(r->GridAtaques.Linhas() - 1, 10), "");
}

// The masterwork mark ("OP") of a catalogue row is no number, yet no reason to refuse the
// copy: the mercane's Medium masterwork falchion hits and deals as the catalogue's.
TEST_F(SalvaCriaturaServidorTest, ACopyKeepsItsMasterworkWeapon)
{
    if (!BancoRegrasReal())
        GTEST_SKIP() << "no rules database";
    const std::string ataquesCatalogo = LinhasDeAtaque(QStringLiteral("Mercane"));
    const qint64 id = CopiaDoCatalogo(QStringLiteral("Mercane"), QStringLiteral("Mercane Viajante"));
    ASSERT_GT(id, 0);
    EXPECT_EQ(Servidor("SELECT MAGICO || '/' || TAM_ARM FROM comum.monstro_atq WHERE ID_MON = " + world->s(id)), "OP/Médio");
    EXPECT_EQ(LinhasDeAtaque(id), ataquesCatalogo);
}

// What a catalogue row says of its weapon beyond the item, the size it was made for and a
// composite bow's Strength rating, survives a copy through the server: the solar's bow,
// rated +5 below its +9, deals +5 in the copy as in the catalogue.
TEST_F(SalvaCriaturaServidorTest, ACopyKeepsWhatItsRowsSayOfTheirWeapons)
{
    if (!BancoRegrasReal())
        GTEST_SKIP() << "no rules database";
    struct Caso {
        const char *catalogo, *copia, *marca;
    };
    const Caso casos[] = {
        {"Anjo, Solar", "Solar Peregrino", "766|-|5"},
        {"Esqueleto de Gigante das Nuvens", "Esqueleto Peregrino", "|Imenso|-"},
        {"Centauro", "Centauro Peregrino", "|-|"},
    };
    // Each attack row's weapon, size and bow rating, in the creature's order.
    const auto marcas = [](qint64 id) {
        return Local(QStringLiteral("SELECT ID_ARM, TAM_ARM, FOR_ARCO FROM monstro_atq WHERE ID_MON = %1 ORDER BY ORD, ID")
                         .arg(id));
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.catalogo);
        const QString catalogo = QString::fromUtf8(c.catalogo);
        const qint64 idCatalogo =
            QString::fromStdString(Local(QStringLiteral("SELECT ID FROM monstro WHERE MONSTRO = '%1'").arg(catalogo))).toLongLong();
        const std::string marcasCatalogo = marcas(idCatalogo);
        ASSERT_NE(marcasCatalogo.find(c.marca), std::string::npos) << marcasCatalogo;
        const std::string ataquesCatalogo = LinhasDeAtaque(idCatalogo);

        const qint64 id = CopiaDoCatalogo(catalogo, QString::fromUtf8(c.copia));
        ASSERT_GT(id, 0);
        EXPECT_EQ(marcas(id), marcasCatalogo);
        EXPECT_EQ(LinhasDeAtaque(id), ataquesCatalogo);
    }
}
