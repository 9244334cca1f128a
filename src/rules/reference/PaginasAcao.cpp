/*
 * Writes the reading pages of actions and feats. RegistrarPaginasAcao puts both builders in the
 * table, and they are called with a context whose main record is already loaded, so most fields
 * come straight from its columns. An action page adds the action's path in the tree, read with
 * further queries through Fonte(). A feat page first cuts its description with TextoTalento, using
 * the class held in the session.
 */
#include "PaginasAcao.h"

#include "AberturaDescricao.h"
#include "Consulta.h"
#include "Formulas.h"
#include "Pagina.h"
#include "Sessao.h"
#include "TextosRegras.h"
#include "Texto.h"

namespace Descricoes {

namespace {

const QString kDados = QStringLiteral("dados");
const QString kAcoes = QStringLiteral("acoes");
const QString kMarca = QStringLiteral("----");

bool Vazio(const QString &s) { return s.trimmed().isEmpty(); }

void Campo(const QString &rotulo, const QString &valor)
{
    Uteis::BuildPage(QStringLiteral("CampoValor"), rotulo, valor);
}

// Names read on a page whatever opened it: a formula mode would turn them into "0".
QString Neutro(const QString &nome)
{
    return Uteis::ValorVariavel(nome, 0, 0, 0);
}

QString NomeAcao(std::optional<qint64> id)
{
    // An absent id gives an empty name without a query.
    return id ? Fonte().LookupName(kDados, kAcoes, QStringLiteral("ACAO"), QString::number(*id)) : QString();
}

// The parent of an action row, through its ID_ACAO_RAIZ.
std::optional<qint64> PaiDe(std::optional<qint64> id)
{
    // Stops the climb at the top of the tree: a row whose ID_ACAO_RAIZ is 0 answers 0, and the
    // next call made with that 0 returns nothing.
    if (!id || *id <= 0)
        return std::nullopt;
    return IdInteiro(Uteis::GetTag(Fonte().SelectRows(kDados, kAcoes, QStringLiteral("ID_ACAO_RAIZ"),
                                                      QStringLiteral("ID = ") + QString::number(*id), QStringLiteral("1")),
                                   QStringLiteral("ID_ACAO_RAIZ")));
}

// The path of the action in the tree: `niveis` ancestors before its own name.
QString Guia(const TContextoPagina &c, int niveis)
{
    // Built from the leaf upwards by prepending, so niveis 2 gives "grandparent|parent|name". An
    // ancestor that has no id still adds an empty part, which keeps the number of parts at niveis
    // + 1.
    QStringList partes{c.nome};
    if (niveis < 1)
        return partes.join(QLatin1Char('|'));
    const QString p1 = NomeAcao(IdInteiro(c.Coluna(QStringLiteral("ID_ACAO_RAIZ"))));
    partes.prepend(p1);
    if (niveis >= 2) {
        // The grandparent is found from the parent's name, as the tree is kept by names.
        const int idP1 = p1.isEmpty() ? 0 : Fonte().LookupID(kDados, kAcoes, QStringLiteral("ACAO"), p1);
        // LookupID answers 0 for a name it does not find; that becomes an absent id, so no parent
        // is searched for.
        const std::optional<qint64> idP2 = PaiDe(idP1 > 0 ? std::optional<qint64>(idP1) : std::nullopt);
        partes.prepend(NomeAcao(idP2));
        if (niveis >= 3)
            partes.prepend(NomeAcao(PaiDe(idP2)));
    }
    return partes.join(QLatin1Char('|'));
}

void PaginaAcao(TContextoPagina &c)
{
    const auto col = [&](const char *n) { return c.Coluna(QLatin1String(n)); };
    Blocos::Titulo(c);

    const qint64 raiz = IdInteiro(col("RAIZ")).value_or(0);
    const QString idRaiz = col("ID_ACAO_RAIZ");
    QString comando = QStringLiteral("Centro"), rotulo = QStringLiteral("Guia: ");
    int niveis;
    // RAIZ values 1 to 3 fix the depth directly. For any other value the parent's id decides: 8
    // gives one ancestor, 20 gives two and 40 gives three. A parent id that is not a whole number
    // counts as 1 and so gives one.
    if (raiz == 1) {
        niveis = 0;
        rotulo = QStringLiteral("Guia:");
    } else if (raiz == 2) {
        niveis = 1;
    } else if (raiz == 3) {
        niveis = 2;
        comando = QStringLiteral("CampoValor");
    } else if (IdInteiro(idRaiz).value_or(1) < 12) {
        niveis = 1;
    } else if (IdInteiro(idRaiz).value_or(31) < 31) {
        niveis = 2;
    } else {
        niveis = 3;
    }
    Uteis::BuildPage(comando, rotulo, Neutro(Guia(c, niveis)));

    Blocos::LinhaFonte(c);
    Campo(QStringLiteral("Tipo: "), col("TIPO"));
    // Any value other than D or B, an empty one included, writes no line.
    const QString bd = col("BUF_DEBUF").trimmed();
    if (bd == QLatin1String("D"))
        Campo(QStringLiteral("* "), QStringLiteral("é uma Penalidade"));
    else if (bd == QLatin1String("B"))
        Campo(QStringLiteral("* "), QStringLiteral("é um Bônus"));
    Campo(QStringLiteral("Tempo de Execução: "), Uteis::ExpandTimeWords(col("TEMPO")));
    if (col("OPORTUNIDADE").trimmed() == QLatin1String("1"))
        Campo(QStringLiteral("* "), QStringLiteral("Gera ataque de oportunidade"));
    // The same frame as Blocos::Descricao without its heading line.
    Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
    Uteis::BuildPage(QStringLiteral("Descricao:"), col("DESCRICAO"));
    Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
    Blocos::NotaAutomacao(c);
}

void PaginaTalento(TContextoPagina &c)
{
    const auto col = [&](const char *n) { return c.Coluna(QLatin1String(n)); };
    Blocos::Titulo(c);
    // TP is added in brackets only when it is not blank: TIPO "Geral" with TP "X" gives "Tipo
    // Geral (X)".
    Uteis::BuildPage(QStringLiteral("Centro"), QString(),
                     Vazio(col("TP")) ? QStringLiteral("Tipo ") + col("TIPO")
                                      : QStringLiteral("Tipo ") + col("TIPO") + QStringLiteral(" (") + col("TP")
                                            + QLatin1Char(')'));
    Blocos::LinhaFonte(c);
    Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
    Uteis::BuildPage(QStringLiteral("LinhaSimples"), col("RESUMO"));

    Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
    Uteis::BuildPage(QStringLiteral("LinhaSimples"), QStringLiteral("DESCRIÇÃO"));
    Uteis::BuildPage(QStringLiteral("Descricao:"),
                     TextoTalento(col("DESCRICAO"), c.somenteLeitura, Sessao().vClasseTalento));
    Uteis::BuildPage(QStringLiteral("SaltodeLinha"));

    // This column holds a level, so any number above 0 counts and is printed, unlike the flags
    // below, which must be exactly 1.
    const qint64 monge = IdInteiro(col("ADD_MONGE")).value_or(0);
    if (monge > 0)
        Campo(QStringLiteral("* "), QStringLiteral("Talento adicional do Monges Nível: ") + QString::number(monge)
                                        + QLatin1Char('.'));
    if (col("ADD_MAGO").trimmed() == QLatin1String("1"))
        Campo(QStringLiteral("* "), QStringLiteral("Pode se escolhido na Lista de Talentos de Magos."));
    if (col("ADD_GUER").trimmed() == QLatin1String("1"))
        Campo(QStringLiteral("* "), QStringLiteral("Pode se escolhido na Lista de Talentos de Guerreiros."));
    if (!Vazio(col("TEMPO")))
        Campo(QStringLiteral("Tempo: "), Uteis::ExpandTimeWords(col("TEMPO")));
    if (col("OPORTUNIDADE").trimmed() == QLatin1String("1"))
        Campo(QStringLiteral("* "), QStringLiteral("Seu Uso em combate gera ataques de Oportunidade."));
    if (!Vazio(col("ID_ACAO")))
        Campo(QStringLiteral("* "), QStringLiteral("Ao ser escolhido poderá ser encontrado na guia de Ações ...|")
                                        + Neutro(NomeAcao(IdInteiro(col("ID_ACAO")))));
    Blocos::NotaAutomacao(c);
}

}

// Class blocks follow the general text, each opened by the class name between two marks. From
// "Geral----Mago----A----Clérigo----B", a reading-only page for Mago gets "A" and one for Clérigo
// gets "B"; with no class, or outside reading-only, the result is "Geral". A text without marks is
// kept whole.
QString TextoTalento(const QString &descricao, bool somenteLeitura, const QString &classe)
{
    QString d = descricao;
    const qsizetype inicio = d.indexOf(kMarca);
    if (inicio >= 0) {
        const QString marca = kMarca + classe + kMarca;
        // A page read without a class, or for a class the feat has no block for, shows
        // the general text rather than the first block's, which is another class's rule.
        const qsizetype p = somenteLeitura && !classe.trimmed().isEmpty() ? d.indexOf(marca) : -1;
        if (p >= 0) {
            // Starts after the closing mark of the class name; otherwise the search below would
            // find that mark and leave an empty text.
            d = d.mid(p + marca.size());
            const qsizetype fim = d.indexOf(kMarca);
            // The last block has no mark after it and runs to the end of the text.
            if (fim >= 0)
                d.truncate(fim);
        } else {
            d.truncate(inicio);
        }
    }
    // Applied after the cut, so it works only on the part that will be shown.
    return Uteis::StripBracedBlocks(d);
}

void RegistrarPaginasAcao(QHash<int, TConstrutorPagina> &paginas)
{
    // Inserting replaces an entry already held for the same kind.
    paginas.insert(Acoes, PaginaAcao);
    paginas.insert(Talentos, PaginaTalento);
}

}
