// A campaign's picture and token links over a fake server: the stored row that fits best
// overwritten, the delete of an emptied link, the messages, and the addresses
// refused before anything is asked of the server.
#include "ImagensCampanha.h"

#include <QMap>
#include <gtest/gtest.h>

using namespace Bestiario;

namespace {

struct ServidorFalso {
    QMap<QString, QString> ids;  // condition -> id found
    QStringList perguntas, gravados, executados;
    int resposta = 42;

    TAcessoImagens acesso()
    {
        TAcessoImagens a;
        a.id = [this](const QString &tabela, const QString &c) {
            perguntas << tabela + QLatin1Char('|') + c;
            return ids.value(c);
        };
        a.grava = [this](const QString &tabela, const QString &id, const QString &campos, const QStringList &v) {
            gravados << tabela + QLatin1Char('|') + id + QLatin1Char('|') + campos + QLatin1Char('|') + v.join(QLatin1Char('#'));
            return resposta;
        };
        a.exec = [this](const QString &sql) {
            executados << sql;
            return true;
        };
        return a;
    }
};

TLigacaoImagem ligacao(bool token, const QString &endereco)
{
    TLigacaoImagem l;
    l.token = token;
    l.campanha = 12;
    l.criatura = 7;
    l.modelo = 9;
    l.classe = 0;
    l.feminino = true;
    l.endereco = endereco;
    l.usuario = QStringLiteral("3");
    l.acesso = 1;
    return l;
}

}

// Rows stored before for the same creature, each fitting the link less: the one that fits best
// is overwritten, whatever order the server keeps them in; rows of another campaign, kind or
// creature are never touched.
TEST(ImagensCampanha, TheStoredRowThatFitsBestIsOverwritten)
{
    using Linha = QMap<QString, QString>;
    auto linha = [](const char *id, const char *tipo, const char *modelo, const char *sexo, const char *classe,
                    const char *campanha = "12", const char *criatura = "7") {
        return Linha{{"ID", id},          {"ID_CMP", campanha}, {"TIPO", tipo}, {"ID_MON", criatura},
                     {"ID_MOD", modelo}, {"SEXO", sexo},       {"ID_CLA", classe}};
    };
    // The link is a female token of template 9 and class 0.
    const Linha exata = linha("1", "T", "9", "F", "0"), outroSexo = linha("2", "T", "9", "M", "0"),
                outraClasse = linha("3", "T", "9", "F", "3"), soModelo = linha("4", "T", "9", "M", "3"),
                soCriatura = linha("5", "T", "4", "M", "3");
    struct Caso {
        const char *nome;
        QList<Linha> linhas;
        QString gravada; // the id written over; "0" is a new row
    } casos[] = {
        {"all five", {soCriatura, soModelo, outraClasse, outroSexo, exata}, "1"},
        {"template and class", {soCriatura, soModelo, outraClasse, outroSexo}, "2"},
        {"template and sex", {soCriatura, soModelo, outraClasse}, "3"},
        {"template", {soCriatura, soModelo}, "4"},
        {"creature", {soCriatura}, "5"},
        {"none of its own",
         {linha("6", "T", "9", "F", "0", "13"), linha("7", "I", "9", "F", "0"), linha("8", "T", "9", "F", "0", "12", "8")},
         "0"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        TAcessoImagens a;
        // A condition as the server reads it: "COLUNA = valor and ...".
        a.id = [&c](const QString &, const QString &condicao) {
            for (const Linha &l : c.linhas) {
                bool cabe = true;
                for (const QString &termo : condicao.split(QStringLiteral(" and "))) {
                    const QStringList par = termo.split(QStringLiteral(" = "));
                    cabe = cabe && par.size() == 2 && l.value(par[0]) == QString(par[1]).remove(QLatin1Char('\''));
                }
                if (cabe)
                    return l.value("ID");
            }
            return QString();
        };
        QString gravada;
        a.grava = [&gravada](const QString &, const QString &id, const QString &, const QStringList &) {
            gravada = id;
            return 1;
        };
        a.exec = [](const QString &) { return true; };
        EXPECT_EQ(GravaImagem(ligacao(true, "https://exemplo.org/a.png"), a).tipo, TResultadoImagem::Alterada);
        EXPECT_EQ(gravada, c.gravada);
    }
}

TEST(ImagensCampanha, ARowFoundLooselyIsOverwrittenAndAnEmptyFieldRemovesIt)
{
    ServidorFalso s;
    // Stored before for the creature and template alone (another class and sex now).
    s.ids["ID_CMP = 12 and TIPO = 'T' and ID_MON = 7 and ID_MOD = 9"] = "5";
    const QString endereco = "https://exemplo.org/orc,chefe's.png";
    TResultadoImagem r = GravaImagem(ligacao(true, endereco), s.acesso());
    EXPECT_EQ(r.tipo, TResultadoImagem::Alterada);
    EXPECT_EQ(r.mensagem, "Imagem alterada para sua campanha");
    EXPECT_EQ(s.perguntas.size(), 4) << "stops at the first look-up that finds a row";
    EXPECT_EQ(s.gravados, QStringList{"token|5|ID_CMP,ID_MON,ID_MOD,ID_CLA,ID_USU,ACESSO,TIPO,SEXO,IMAGEM|"
                                      "12#7#9#0#3#1#T#F#" + endereco});

    // The picture table: its own columns and TIPO, a new row when none is found.
    s.gravados.clear();
    r = GravaImagem(ligacao(false, "http://exemplo.org/a.png"), s.acesso());
    EXPECT_EQ(s.gravados, QStringList{"mon_cmp|0|ID_CMP,ID_MON,ID_MOD,ID_CLA,TIPO,SEXO,IMAGEM|12#7#9#0#I#F#http://exemplo.org/a.png"});

    // Emptied: the row found goes, and again with nothing left to remove.
    r = GravaImagem(ligacao(true, "  "), s.acesso());
    EXPECT_EQ(r.tipo, TResultadoImagem::Removida);
    EXPECT_EQ(r.mensagem, "Retorno a Imagem Original");
    EXPECT_EQ(s.executados, QStringList{"delete from imagens.token where ID = 5"});
    s.ids.clear();
    r = GravaImagem(ligacao(true, QString()), s.acesso());
    EXPECT_EQ(r.tipo, TResultadoImagem::SemLink);
    EXPECT_EQ(r.mensagem, "Defina um Link para alterar a imagem");
    EXPECT_EQ(s.executados.size(), 1);

    // A refused write is said, not reported as done.
    s.resposta = 0;
    r = GravaImagem(ligacao(true, "https://exemplo.org/b.png"), s.acesso());
    EXPECT_EQ(r.tipo, TResultadoImagem::Falhou);
}

TEST(ImagensCampanha, OnlyWebAddressesWithAHostAreStored)
{
    for (const char *ruim : {"file:///etc/passwd", "javascript:alert(1)", "http://", "ftp://exemplo.org/a.png",
                             "exemplo.org/a.png", "data:image/png;base64,AAAA"}) {
        ServidorFalso s;
        const TResultadoImagem r = GravaImagem(ligacao(true, QString::fromLatin1(ruim)), s.acesso());
        EXPECT_EQ(r.tipo, TResultadoImagem::Recusada) << ruim;
        EXPECT_FALSE(r.mensagem.isEmpty()) << ruim;
        EXPECT_TRUE(s.perguntas.isEmpty() && s.gravados.isEmpty()) << ruim;
    }
    for (const char *bom : {"https://exemplo.org/a.png", "HTTP://exemplo.org/a b.png?x=1,2"})
        EXPECT_TRUE(EnderecoRecusado(QString::fromLatin1(bom)).isEmpty()) << bom;
}

// The stat block's picture: the template's for the campaign, then for every campaign, the
// campaign's own, then the catalogue's; only web addresses are pictures.
TEST(ImagemDaPaginaTest, TheChainFromTheMostSpecificPictureAndOnlyWebAddresses)
{
    const QString modCmp = "ID_MON = 07 and ID_MOD = 09 and ID_CMP = 05", mod0 = "ID_MON = 07 and ID_MOD = 09 and ID_CMP = 0",
                  cmp = "ID_MON = 07 and ID_CMP = 05 and TIPO = 'I'", cat = "ID = 07";
    struct Caso {
        const char *nome;
        QMap<QString, QString> linhas;  // table|condition -> picture
        qint64 modelo;
        QString endereco;
        bool daCampanha;
    } casos[] = {
        {"template, campaign", {{"mon_mod|" + modCmp, "https://a/1.png"}, {"mon_mod|" + mod0, "https://a/2.png"},
                                {"mon_cmp|" + cmp, "https://a/3.png"}, {"monstro|" + cat, "https://a/4.png"}}, 9, "https://a/1.png", true},
        {"template, every campaign", {{"mon_mod|" + mod0, "https://a/2.png"}, {"mon_cmp|" + cmp, "https://a/3.png"}}, 9,
         "https://a/2.png", true},
        {"no template: the campaign's", {{"mon_mod|" + mod0, "https://a/2.png"}, {"mon_cmp|" + cmp, "https://a/3.png"}}, 0,
         "https://a/3.png", true},
        {"the catalogue's", {{"monstro|" + cat, "http://a/4.png"}}, 9, "http://a/4.png", false},
        {"javascript", {{"mon_cmp|" + cmp, "javascript:alert(1)"}}, 0, "", false},
        {"file", {{"monstro|" + cat, "file:///etc/passwd"}}, 0, "", false},
        {"none", {}, 9, "", false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const TImagemPagina r = ImagemDaPagina(7, c.modelo, 5, [&c](const QString &tabela, const QString &condicao) {
            return c.linhas.value(tabela + QLatin1Char('|') + condicao);
        });
        EXPECT_EQ(r.endereco, c.endereco);
        EXPECT_EQ(r.daCampanha, c.daCampanha);
    }
}
