#include "PaginasFichas.h"

#include "AberturaDescricao.h"
#include "Listas.h"
#include "Pagina.h"
#include "Texto.h"
#include "TextosRegras.h"

#include <QRegularExpression>

namespace Descricoes {

namespace {

const QString kDados = QStringLiteral("dados");
const QString kCampo = QStringLiteral("CampoValor");

qint64 Inteiro(const QString &s) { return IdInteiro(s).value_or(0); }

void Campo(const QString &rotulo, const QString &valor)
{
    Uteis::BuildPage(kCampo, rotulo, valor);
}

void Centro(const QString &valor, const QString &rotulo = QString())
{
    Uteis::BuildPage(QStringLiteral("Centro"), rotulo, valor);
}

// Blank line, the description without a heading, blank line.
void DescricaoSimples(const TContextoPagina &c)
{
    Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
    Uteis::BuildPage(QStringLiteral("Descricao:"), c.Coluna(QStringLiteral("DESCRICAO")));
    Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
}

// One column of every dados.divdom row of a condition, sorted, each once, ", " between.
QString ListaDivdom(const QString &coluna, const QString &condicao)
{
    QString lista;
    ParaCadaLinha(Fonte().SelectRows(kDados, QStringLiteral("divdom"), coluna, condicao, QString()), false,
                  [&](const Uteis::RecordReader &r) { lista = Uteis::ListInsertSorted(r.value(coluna), lista); });
    return lista.replace(QLatin1Char(','), QStringLiteral(", "));
}

void PaginaCaracteristica(TContextoPagina &c)
{
    const auto col = [&](const char *n) { return c.Coluna(QLatin1String(n)); };
    Blocos::Titulo(c);
    Centro(col("TIPO") == QLatin1String("0") ? QStringLiteral("Característica") : QStringLiteral("Defeito"),
           QStringLiteral("Tipo:"));
    if (col("ID_FON").trimmed() == QLatin1String("99")) {
        // A game master's own entry: the author's name comes from the server, which alone
        // reads account rows.
        const auto autor = IdInteiro(col("ID_USU"));
        Campo(QStringLiteral("Do Mestre: "), autor ? Fonte().NomeUsuario(QString::number(*autor)) : QString());
    } else {
        Blocos::LinhaFonte(c, col("EDICAO").trimmed());
    }
    Blocos::Descricao(c, QStringLiteral("Descrição:"));
}

void PaginaDivindade(TContextoPagina &c)
{
    const auto col = [&](const char *n) { return c.Coluna(QLatin1String(n)); };
    Blocos::Titulo(c);
    Centro(QStringLiteral("Divindade: ") + col("POSTOT") + QStringLiteral(" Posto Divino: ") + col("POSTOI"));
    Blocos::Imagem(c, QStringLiteral("divindade"));
    Blocos::LinhaFonte(c);
    Blocos::LinhaCenario(c);
    Campo(QStringLiteral("Planteão: "), col("PLANTEAO"));
    if (const qint64 pln = Inteiro(col("ID_PLN")); pln > 0)
        Campo(QStringLiteral("Plano Natal: "),
              Fonte().LookupName(kDados, QStringLiteral("planos"), QStringLiteral("PLANO"), QString::number(pln)));
    Campo(QStringLiteral("Tendencia: "), col("TENDENCIA1") + QStringLiteral(" e ") + col("TENDENCIA2"));
    Campo(QStringLiteral("Tendências dos Clérigos: "), col("TENDENCIAS"));
    Campo(QStringLiteral("Aspectos: "), col("ASPECTO"));
    Campo(QStringLiteral("Símbolo Sagrado: "), col("SIMBOLO"));
    Campo(QStringLiteral("Domínios: "),
          c.id ? ListaDivdom(QStringLiteral("DOMINIO"), QStringLiteral("ID_DIV = ") + QString::number(*c.id)) : QString());
    // Only a whole number is an item id; other texts name no weapon.
    if (const auto arma = IdInteiro(col("ID_ARM")))
        Campo(QStringLiteral("Arma Favorita: "), Fonte().ItemLookup(QString::number(*arma), QStringLiteral("ITEM")));
    Uteis::BuildPage(QStringLiteral("Descricao:"), col("DESCRICAO"));
    Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
}

void PaginaDominio(TContextoPagina &c)
{
    Blocos::Titulo(c);
    Centro(QStringLiteral("Domínio de Clérigo"));
    Blocos::LinhaFonte(c);
    Blocos::LinhaCenario(c);
    DescricaoSimples(c);

    Campo(QStringLiteral("Magias do Domínio: "), c.nome);
    QString divindades;
    if (c.id) {
        ParaCadaLinha(Fonte().SelectRows(kDados, QStringLiteral("magias_cla"), QStringLiteral("NIVEL, ID_MAG"),
                                         QStringLiteral("ID_DOM = %1 order by NIVEL").arg(*c.id), QStringLiteral("21")),
                      true, [&](const Uteis::RecordReader &r) {
                          const qint64 mag = Inteiro(r.value(u"ID_MAG"));
                          if (mag > 0)
                              Uteis::BuildPage(QStringLiteral("LinhaSimples"),
                                               r.value(u"NIVEL") + QLatin1Char(' ')
                                                   + Fonte().LookupName(kDados, QStringLiteral("magias"),
                                                                        QStringLiteral("MAGIA"), QString::number(mag)));
                      });
        divindades = ListaDivdom(QStringLiteral("DIVINDADE"), QStringLiteral("ID_DOM = %1").arg(*c.id));
    }
    Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
    Campo(QStringLiteral("Divindades: "), divindades);
}

void PaginaEscola(TContextoPagina &c)
{
    Blocos::Titulo(c);
    Centro(c.Coluna(QStringLiteral("TIPO")));
    Blocos::LinhaFonte(c);
    Blocos::LinhaCenario(c);
    DescricaoSimples(c);
}

void PaginaHabilidade(TContextoPagina &c)
{
    QString tipo = c.Coluna(QStringLiteral("TIPO"));
    if (tipo == QLatin1String("Arma AD"))
        tipo = QStringLiteral("Armas de Ataque à Distância");
    else if (tipo == QLatin1String("Arma CC"))
        tipo = QStringLiteral("Armas de Ataque Corpo a Corpo");
    Blocos::Titulo(c);
    Centro(tipo);
    Blocos::LinhaFonte(c);
    Blocos::Descricao(c);
}

void PaginaMaterial(TContextoPagina &c)
{
    Blocos::Titulo(c);
    Centro(EquipamentoMaterial(c.Coluna(QStringLiteral("EQUIPAMENTO"))));
    Blocos::LinhaFonte(c);
    Blocos::LinhaCenario(c);
    Blocos::Descricao(c);
}

void PaginaPericia(TContextoPagina &c)
{
    const auto col = [&](const char *n) { return c.Coluna(QLatin1String(n)); };
    Blocos::Titulo(c);
    Centro(QStringLiteral("Atributo Chave ") + Uteis::ProperCase(col("ATRIBUTO")));
    Blocos::LinhaFonte(c);
    Campo(QStringLiteral("Tempo Normal de Uso: "), Uteis::ExpandTimeWords(col("TEMPO")));
    if (col("SEM_GRAD") == QLatin1String("1"))
        Campo(QStringLiteral("** NÃO ** "), QStringLiteral("pode ser usada sem Graduação."));
    else
        Campo(QStringLiteral("* "), QStringLiteral("Pode ser usada sem Graduação."));
    if (col("OPORTUNIDADE") == QLatin1String("1"))
        Campo(QStringLiteral("* "), QStringLiteral("Gera ataques de oportunidade em combate."));
    if (col("SUBTIPO") == QLatin1String("1"))
        Campo(QStringLiteral("* "), QStringLiteral("É necessário declarar seu tipo."));
    Blocos::Descricao(c);
}

void PaginaPlano(TContextoPagina &c)
{
    const auto col = [&](const char *n) { return c.Coluna(QLatin1String(n)); };
    Blocos::Titulo(c);
    Centro(col("TIPO"));
    Blocos::LinhaFonte(c);
    Blocos::LinhaCenario(c);
    Campo(QStringLiteral("Título: "), col("NOME"));
    Campo(QStringLiteral("Gravidade: "), col("GRAVIDADE"));
    Campo(QStringLiteral("Tempo: "), col("TEMPO"));
    Campo(QStringLiteral("Tamanho: "), col("TAMANHO"));
    Campo(QStringLiteral("Tendência: "), col("TENDENCIA"));
    Blocos::Descricao(c, QStringLiteral("Características"));
}

}

QString EquipamentoMaterial(const QString &codigos)
{
    static const char *const trocas[][2] = {
        {"ARM", " Armas"},    {"ARD", " Armaduras"},           {"ESC", " Escudos"},
        {"MUN", " Munições"}, {"ALL", "Qualquer Equipamento"}, {"VAR", " Varinhas"},
    };
    QString r = codigos;
    for (const auto &t : trocas) {
        const QString de = QLatin1String(t[0]);
        const qsizetype pos = r.indexOf(de);
        if (pos >= 0)
            r.replace(pos, de.size(), QString::fromUtf8(t[1]));
    }
    return r;
}

void RegistrarPaginasFichas(QHash<int, TConstrutorPagina> &paginas)
{
    paginas.insert(CaracteristicasDefeitos, PaginaCaracteristica);
    paginas.insert(Divindades, PaginaDivindade);
    paginas.insert(Dominios, PaginaDominio);
    paginas.insert(Escolas, PaginaEscola);
    paginas.insert(Habilidades, PaginaHabilidade);
    paginas.insert(Materiais, PaginaMaterial);
    paginas.insert(Pericias, PaginaPericia);
    paginas.insert(Planos, PaginaPlano);
}

}
