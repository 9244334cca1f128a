/*
 * Decides what the dice form shows and does, as free functions that take plain values and return
 * plain structs, so no widget or form state is touched here. A roll begins with PedidoAuto or
 * EventoMesa naming a category and kind; TiposDaCategoria then fills the kind list and TipoInicial
 * picks an entry by relying on that list's order and number prefixes. ArgumentosCategoria feeds
 * Ver, which settles the visible panels, while LinhasAlvos builds target rows that MarcaAlvos and
 * CliqueAlvo mark in place. Fechamento finally tells the caller which hand-back follows. Forms and
 * kinds are matched by their literal text, so a renamed string must change wherever it is
 * compared.
 */
#include "Rolagens.h"

#include <QRegularExpression>

#include "Alvos.h"
#include "Listas.h"
#include "Numeros.h"
#include "Pagina.h"
#include "Tags.h"
#include "Texto.h"

#include <QUrl>
#include <algorithm>

namespace Rolagem {

namespace {

// Uses the same ListContains flags as MarcaAlvos, so a form name matches only as a whole item of
// the calling-form list.
bool contemRolagens(const QString &lista, const char *item)
{
    return Uteis::ListContains(QLatin1String(item), lista, true, false, false);
}

// Decodes accented literals held as const char*; QLatin1String would turn each accented letter
// into two wrong characters, and comparisons with the kind names would fail.
QString sRolagens(const char *texto) { return QString::fromUtf8(texto); }

}

// ---- Dice tiles ---------------------------------------------------------------------

int TamanhoComLinhas(int largura, int altura, int linhas, bool magias)
{
    // Width divisor for 1, 2, 3 and 4 rows; the spells layout overrides the first and third
    // entries below.
    static const int colunas[] = {9, 5, 3, 3};
    if (linhas < 1 || linhas > 4)
        return 0;
    int c = colunas[linhas - 1];
    if (magias && linhas == 1)
        c = 10;
    if (magias && linhas == 3)
        c = 4;
    // The size u is half a tile's width, which is why the column width is halved here and
    // PosicaoDado advances by 2 * u. The height limit spends one u per row, after 75 is set aside
    // from the area.
    const int porLargura = static_cast<int>(Uteis::Trunca(Uteis::Trunca(double(largura) / c) / 2));
    const int porAltura = static_cast<int>(Uteis::Trunca(double(altura - 75) / linhas));
    // An area lower than 75 makes the height limit negative, and the clamp turns that into 0,
    // meaning no fit.
    return std::max(0, std::min(porLargura, porAltura));
}

// Tries all four arrangements and keeps the largest tile. For 900 x 300 outside the spells form
// the sizes are 50, 90, 75 and 56 for one to four rows, so the result is u = 90 with 2 rows. When
// nothing fits, every size is 0 and the result stays at one row.
TTamanhoDados TamanhoDados(int largura, int altura, bool magias)
{
    TTamanhoDados r;
    for (int n = 1; n <= 4; ++n) {
        const int u = TamanhoComLinhas(largura, altura, n, magias);
        // Strictly larger only: a tie keeps the arrangement with fewer rows.
        if (n == 1 || u > r.u) {
            r.u = u;
            r.linhas = n;
        }
    }
    return r;
}

// Each arrangement adds up to the same ten dice, so a change to one row must be balanced in
// another. A row count outside 2 to 4 gives the single row.
QList<int> DadosPorLinha(int linhas, bool magias)
{
    switch (linhas) {
    case 2:
        return {5, 5};
    case 3:
        return {3, 3, 4};
    case 4:
        return magias ? QList<int>{2, 2, 3, 3} : QList<int>{2, 2, 2, 4};
    default:
        return {10};
    }
}

// Tiles after the first are shifted one pixel: with u = 50 the edges are 0, 101 and 201.
int PosicaoDado(int k, int u) { return k == 0 ? 0 : k * 2 * u + 1; }

// Half of the width left over by k tiles of 2 * u each: 900 wide with three tiles of u = 75 leaves
// 450, so the spacer is 225. A row wider than the area gives 0 instead of a negative width.
int Espacador(int largura, int k, int u, int linhas)
{
    if (linhas < 2)
        return 0;
    return std::max(0, static_cast<int>(Uteis::ArredondaPar((largura - k * 2.0 * u) / 2)));
}

// ---- Roll kinds ---------------------------------------------------------------------

namespace {

// Builds the "002_" style prefix that TextoTipo strips and that TipoInicial uses to tell weapons
// from the touch attacks. Both expect exactly three digits and an underscore.
QString numeradoRolagens(int i, const QString &nome) { return Uteis::PadZeros(QString::number(i), 3) + QLatin1Char('_') + nome; }

// Adds the weapons of the tracker's selected row, one for each tag AR0 to AR20 whose second field
// holds an item id. The tag number stays in the prefix, so empty tags leave gaps in the numbering.
void ataquesRastreador(QStringList &tipos, const TFontesTipos &f)
{
    for (int i = 0; i <= 20; ++i) {
        const QString linha = Uteis::GetTag(f.armasRastreador, QStringLiteral("AR") + QString::number(i));
        const QStringList campos = linha.split(QLatin1Char('|'));
        const QString idItem = campos.value(1).trimmed();
        if (idItem.isEmpty())
            continue;
        const QString nome = f.nomeItem ? f.nomeItem(idItem) : QString();
        // The quantity is the last field and the line is expected to end with a separator:
        // "x|12|y|3|" loses its final "|" and the last section is then "3". Without the chop that
        // section would be empty. A quantity of 2 or more goes before the name, as in "002_3
        // Adaga".
        QString semUltimo = linha;
        semUltimo.chop(1);
        const int quantidade = Uteis::TextToInt(semUltimo.section(QLatin1Char('|'), -1).trimmed());
        tipos << (quantidade >= 2 ? numeradoRolagens(i, QString::number(quantidade) + QLatin1Char(' ') + nome)
                                  : numeradoRolagens(i, nome));
    }
}

}

QString TextoTipo(const QString &tipo)
{
    static const QRegularExpression numero(QStringLiteral("^\\d{3}_"));
    return QString(tipo).remove(numero);
}

// For category 0 this depends on the order TiposDaCategoria produces: index 0 is the melee touch
// attack and index 1 the ranged one. Other categories open on their first kind, and an empty list
// gives "".
QString TipoInicial(int categoria, const QStringList &tipos, const QString &nomeAcao)
{
    if (categoria != 0 || tipos.isEmpty())
        return tipos.value(0);
    if (nomeAcao.contains(QStringLiteral("Toque"), Qt::CaseInsensitive))
        return nomeAcao.contains(QStringLiteral("Distância"), Qt::CaseInsensitive) && tipos.size() > 1 ? tipos.at(1)
                                                                                                       : tipos.at(0);
    static const QRegularExpression numero(QStringLiteral("^\\d{3}_"));
    QString arma;
    // Only numbered kinds are weapons. The first one that is not the unarmed strike wins at once,
    // and the first unarmed entry is kept as a fallback: with "001_Ataque Desarmado" and
    // "002_Espada" the result is "002_Espada".
    for (const QString &t : tipos) {
        if (!numero.match(t).hasMatch())
            continue;
        if (!TextoTipo(t).contains(QStringLiteral("Ataque Desarmado")))
            return t;
        if (arma.isEmpty())
            arma = t;
    }
    return arma.isEmpty() ? tipos.at(0) : arma;
}

QStringList TiposDaCategoria(int categoria, const TFontesTipos &f)
{
    QStringList tipos;
    const QString &cfn = f.callingFormName;
    switch (categoria) {
    case 0:
        // These two must stay first and in this order, because TipoInicial picks them by position.
        tipos << QStringLiteral("Ataque de Toque") << sRolagens("Ataque de Toque a Distância");
        if (!f.armaFornecida.isEmpty())
            tipos << QStringLiteral("000_") + f.armaFornecida;
        // Sheet rows are numbered from 1, while creature attacks below use their array index from
        // 0. A shape with its own weapons gets both lists, so a prefix tells the place within one
        // source and is not unique over the whole list.
        if (f.orgPDJ == QLatin1String("Ficha") || (f.orgPDJ == QLatin1String("Forma") && f.armasProprias))
            for (int r = 0; r < f.ataquesFicha.size(); ++r)
                tipos << numeradoRolagens(r + 1, f.ataquesFicha[r]);
        // Blank names are skipped but still counted: "Garra", "", "Mordida" become "000_Garra" and
        // "002_Mordida", so the prefix still leads back to the array entry.
        if (f.orgPDJ == QLatin1String("Aliados") || f.orgPDJ == QLatin1String("Forma"))
            for (int i = 0; i < f.ataquesCriatura.size(); ++i)
                if (!f.ataquesCriatura[i].trimmed().isEmpty())
                    tipos << numeradoRolagens(i, f.ataquesCriatura[i]);
        if (contemRolagens(cfn, "FrmINI") && f.rastreadorComCombatentes)
            ataquesRastreador(tipos, f);
        break;
    case 1:
        for (const char *t : {"AE_Agarrar", "AE_Atropelar", "AE_Desarmar", "AE_Encontrão", "AE_Imobilizar",
                              "AE_Separar", "AE_Dano Extra"})
            tipos << sRolagens(t);
        // Spell-like abilities get one fixed entry driven by the flag, so the loop below leaves
        // out the special ability of that name to avoid listing it twice.
        if (f.similaresMagia)
            tipos << sRolagens("AE_Habilidades Similares à Magia");
        for (const auto &e : f.especiais)
            if (e.second != sRolagens("Habilidades Similares à Magia"))
                tipos << QStringLiteral("AE_") + QString::number(e.first) + QLatin1Char(' ') + e.second;
        break;
    case 2:
        tipos << QStringLiteral("Teste de Fortitude") << QStringLiteral("Teste de Reflexos")
              << QStringLiteral("Teste de Vontade");
        break;
    case 3:
        for (const char *t : {"Teste de Força", "Teste de Destreza", "Teste de Constituiçao",
                              "Teste de Inteligência", "Teste de Sabedoria", "Teste de Carisma"})
            tipos << sRolagens(t);
        break;
    case 4:
        for (const QString &p : f.pericias)
            tipos << QStringLiteral("Teste de ") + p;
        break;
    case 5: {
        const bool tracker = contemRolagens(cfn, "FrmINI");
        // PedidoAuto applies this same test before opening category 5 for an action; keep the two
        // in step, or the form would open on a list without the action's name.
        if (contemRolagens(cfn, "FrmAcoes") && !f.beneficios.contains(QLatin1String("<AES>")))
            tipos << f.nomeAcao;
        if (contemRolagens(cfn, "FrmMagias"))
            tipos << f.nomeMagia;
        tipos << QStringLiteral("Iniciativa") << QStringLiteral("Outras Rolagens");
        if (tracker)
            tipos << QStringLiteral("Clima Tempo");
        tipos << QStringLiteral("Teste de Conjurador") << sRolagens("Teste de Mácula") << QStringLiteral("Teste de Sorte D20")
              << QStringLiteral("Teste de Sorte D100");
        if (tracker)
            for (const char *t : {"Teste de Sorte do Grupo D20", "Teste de Sorte do Grupo D100",
                                  "Sortear um Personagem", "Direção", "Hora da Madrugada (0 às 6)",
                                  "Hora da Manhã (6 às 12)", "Hora da Tarde (12 às 18)", "Hora da Noite (18 às 24)"})
                tipos << sRolagens(t);
        break;
    }
    default:
        break;
    }
    return tipos;
}

// The ids are joined into the condition without quoting, so they must keep going through
// ListaInteiros first. With no ids the condition accepts every positive source, since an empty "in
// ()" is not valid SQL in general.
QString CondicaoPericias(const QString &fontes)
{
    const QString ids = Uteis::ListaInteiros(fontes);
    if (ids.isEmpty())
        return QStringLiteral("ID_FON > 0 order by PERICIA");
    return QStringLiteral("ID_FON in (") + ids + QStringLiteral(") order by PERICIA");
}

QString TituloCategoria(int categoria)
{
    switch (categoria) {
    case 1:
        return QStringLiteral("Ataque Especial");
    case 2:
        return sRolagens("Teste de Resistência");
    case 3:
        return QStringLiteral("Teste de Habilidade");
    case 4:
        return sRolagens("Teste de Perícia");
    default:
        return QStringLiteral("Rolagens");
    }
}

QString RotuloTipo(int categoria)
{
    if (categoria <= 1)
        return QStringLiteral("Ataque:");
    return categoria <= 4 ? QStringLiteral("Teste:") : QStringLiteral("Tipo:");
}

// The checks run by priority: an opportunity attack hides any pending disarm or sunder, and the
// character's own special attack comes before one being answered. Only the plain title asks the
// caller to empty the special attack.
TTituloAtaque TituloAtaque(const QString &rAuto, const QString &ataqueEspecial, const QString &aguardando)
{
    const auto resistivel = [](const QString &t) {
        return t == QLatin1String("Desarme") || t == QLatin1String("Separar");
    };
    if (rAuto == QLatin1String("AtaqueOP"))
        return {QStringLiteral("Ataque de Oportunidade"), false};
    if (resistivel(ataqueEspecial))
        return {QStringLiteral("Ataque de ") + ataqueEspecial, false};
    if (resistivel(aguardando))
        return {QStringLiteral("Ataque Resistido de ") + aguardando, false};
    return {QStringLiteral("Rolagem de Ataque"), true};
}

// The values are positional, in the field order of TArgumentosVer. All of them are bool, so
// reordering the struct would compile and silently switch the wrong panels.
TArgumentosVer ArgumentosCategoria(int categoria)
{
    switch (categoria) {
    case 0:
        return {true, true, true, false, false, false, true, true};
    case 1:
        return {false, true, true, false, true, false, true, true};
    case 2:
        return {false, true, true, true, false, true, false, true};
    case 3:
    case 4:
        return {false, true, false, true, false, true, false, true};
    default:
        return {false, true, false, true, true, true, false, true};
    }
}

// Action points are enough by themselves; faith points count only together with talent 504. The
// campaign setting "Não" overrides both.
bool OferecePontos(const QString &pdaPfe, int pontosAcao, int pontosFe, bool talento504)
{
    if (pdaPfe == sRolagens("Não"))
        return false;
    return pontosAcao > 0 || (pontosFe > 0 && talento504);
}

// Combines the category's fixed arguments with the current state. An argument can be necessary
// without being sufficient: the advantage panel also needs the campaign option, and the selectable
// flag brings up targets only for the master.
TPaineis Ver(const TArgumentosVer &a, const TContextoVer &c)
{
    TPaineis p;
    p.linha2 = c.linhas >= 2;
    p.linha3 = c.linhas >= 3;
    p.linha4 = c.linhas >= 4;
    p.base = a.bz;
    p.vantagem = a.vtg && c.vantagem;
    p.tipoAtaque = a.tpAtq;
    p.outros = a.otr;
    p.marcaNao = !a.otr;
    p.multiplos = c.categoria == 0 || c.categoria == 1;
    p.secreto = c.mestre;
    p.blocos = c.tipo == QLatin1String("Iniciativa") && c.mestre;
    p.sorteio = c.tipo == QLatin1String("Sortear um Personagem");
    // Answering a disarm or sunder in category 0 hides the targets, even if a repeated spell or
    // the category would show them. An opportunity attack made meanwhile is not such an answer and
    // keeps them.
    const bool resposta = c.categoria == 0
                          && (c.aguardando == QLatin1String("Desarme") || c.aguardando == QLatin1String("Separar"))
                          && c.rAuto != QLatin1String("AtaqueOP");
    p.alvos = !resposta && (a.alv || c.repeteMagia || (a.sel && c.mestre));
    p.clima = !a.dd;
    p.dados = a.dd;
    // Matches by text, so "Teste de Sorte D100" shows the difficulty field and "Iniciativa" does
    // not.
    p.cdTeste = c.tipo.contains(QLatin1String("Teste de"));
    // The points are offered only when the campaign allows them; a checked box alone is not enough.
    p.pontos = c.categoria <= 4 && OferecePontos(c.pdaPfe, c.pontosAcao, c.pontosFe, c.talento504);
    return p;
}

// The two modes complement each other. With naCategoria set, only the "Misto" rule gives a text,
// since it depends on the category: automatic results for attacks, the 30 and -10 values for the
// rest. Without it, only the two uniform rules do.
QString RotuloCritico(const QString &sucessoFalha, int categoria, bool naCategoria)
{
    const QString automatico = sRolagens("#F Falha Automática (1) - #S Sucesso Automático (20)");
    const QString soma = QStringLiteral("20 Natural vale 30 e 1 Natural vale -10");
    if (naCategoria) {
        if (sucessoFalha != QLatin1String("Misto"))
            return QString();
        return categoria <= 1 ? automatico : soma;
    }
    if (sucessoFalha == QLatin1String("SomaDiminui"))
        return soma;
    if (sucessoFalha == sRolagens("Automático"))
        return automatico;
    return QString();
}

// ---- Targets ------------------------------------------------------------------------

QList<TLinhaAlvo> LinhasAlvos(const QString &filtro, int categoria, const QList<TPersonagemAlvo> &personagens,
                              const QVector<QStringList> &alvos)
{
    QList<TLinhaAlvo> linhas;
    const auto jogadores = [&] {
        for (const auto &p : personagens)
            linhas.append({QString(), p.nome, p.tp, p.id, QString(), p.outros.left(2)});
    };
    // Reads cells with value(), so a target row shorter than expected yields empty texts instead
    // of an out-of-range access.
    const auto listados = [&](auto aceita) {
        for (const QStringList &a : alvos)
            if (aceita(a))
                linhas.append({QString(), a.value(ColAlvo::NOME), a.value(ColAlvo::TIPO), a.value(ColAlvo::ID_PER),
                               a.value(ColAlvo::ID_MON), a.value(ColAlvo::TEND)});
    };
    if (filtro == QLatin1String("Todos")) {
        jogadores();
        // Player characters already came from the campaign list, so they are left out here to keep
        // them from appearing twice.
        listados([](const QStringList &a) { return a.value(ColAlvo::TIPO) != QLatin1String("PDJ"); });
    } else if (filtro == QLatin1String("Aliados")) {
        // Without a loaded target array the campaign's characters stand as the allies; once it has
        // rows, only those flagged "A" are listed.
        if (alvos.isEmpty())
            jogadores();
        listados([](const QStringList &a) { return a.value(ColAlvo::ALI) == QLatin1String("A"); });
    } else {
        listados([](const QStringList &a) { return a.value(ColAlvo::ALI) == QLatin1String("I"); });
    }
    // Attacks can also be aimed at something that is not in the lists, so this row is added even
    // when the filter found nobody.
    if (categoria == 0 || categoria == 1)
        linhas.append({QString(), QStringLiteral("Outros/Objetos"), QStringLiteral("PDM"), {}, {}, {}});
    return linhas;
}

// A preselection rewrites the mark of each row, clearing those not named, and the last target is
// then ignored. The last target only adds marks, and it is skipped while a warband acts.
void MarcaAlvos(QList<TLinhaAlvo> &linhas, const QString &preSelecionados, const QString &ultimoAlvo,
                bool bandoAtuante)
{
    if (!preSelecionados.isEmpty()) {
        // Whole items only: "Orc" in the list does not mark "Meio-Orc".
        for (auto &l : linhas)
            l.marca = Uteis::ListContains(l.nome, preSelecionados, true, false, false) ? Marca : QString();
        return;
    }
    if (ultimoAlvo.trimmed().isEmpty() || bandoAtuante)
        return;
    for (auto &l : linhas)
        if (l.nome == ultimoAlvo)
            l.marca = Marca;
}

// An index outside the list changes nothing, so a click on an empty grid is harmless. With a
// single target in category 0, ultimoAlvo takes the row's name even when the click removed its
// mark.
void CliqueAlvo(QList<TLinhaAlvo> &linhas, int linha, int categoria, bool multiplos, QString &ultimoAlvo)
{
    if (linha < 0 || linha >= linhas.size())
        return;
    TLinhaAlvo &l = linhas[linha];
    l.marca = l.marcada() ? QString() : Marca;
    if (categoria == 0 && !multiplos) {
        ultimoAlvo = l.nome;
        // Compares names, not row numbers, so another row with the same name keeps whatever mark
        // it had.
        for (auto &outra : linhas)
            if (outra.nome != l.nome)
                outra.marca.clear();
    }
}

// The text before "~" must be a whole positive number: "x~Orcs", "-2~Orcs" and "~Orcs" all give 0.
int UnidadesDoBando(const QString &nome)
{
    const int til = nome.indexOf(QLatin1Char('~'));
    if (til <= 0)
        return 0;
    bool ok = false;
    const int n = nome.left(til).trimmed().toInt(&ok);
    return ok && n > 0 ? n : 0;
}

// Copies the text before "~" as it stands, without the number check of UnidadesDoBando; a name
// without "~" gives an empty "<GRP></GRP>".
QString BotaoGrupo(const QString &nome)
{
    const int til = nome.indexOf(QLatin1Char('~'));
    return QStringLiteral("<GRP>") + (til < 0 ? QString() : nome.left(til)) + QStringLiteral("</GRP>");
}

// The test is a case-sensitive substring: "Orc" adds nothing to "Orc Guerreiro" and gives "". An
// empty identificar is contained in any name and also gives "".
QString DescricaoCriatura(const QString &monstro, const QString &identificar)
{
    if (identificar == monstro || monstro.contains(identificar))
        return QString();
    return identificar;
}

QString EnderecoImagem(const QString &endereco)
{
    const QUrl url(endereco.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return QString();
    const QString esquema = url.scheme().toLower();
    if (esquema != QLatin1String("http") && esquema != QLatin1String("https"))
        return QString();
    return url.toString();
}

// No page object is passed between the calls, so their order matters: "Iniciar" first, the
// contents next, and FecharPagina last to return the page. A refused picture address leaves the
// page with its description only.
QString PaginaAlvo(const QString &descricao, const QString &imagem)
{
    Uteis::BuildPage(QStringLiteral("Iniciar"));
    Uteis::BuildPage(QStringLiteral("Descricao"), descricao);
    const QString endereco = EnderecoImagem(imagem);
    if (!endereco.isEmpty())
        Uteis::BuildPage(QStringLiteral("Imagem"), endereco);
    return Uteis::FecharPagina();
}

// ---- Automatic start (TAuto) ----------------------------------------------------------

TPedidoAuto PedidoAuto(const QString &callingFormName, const QString &beneficios, const QString &aguardando,
                       const QString &rAuto)
{
    TPedidoAuto p;
    // Starts from a fresh request each time, so a later match also drops the flags of an earlier
    // one. An action's roll that meets rAuto "EOF" ends in category 1 with expulsar set and
    // alvosDeNovo back to false.
    const auto categoria = [&](int c, const QString &escolha = QString()) {
        p = TPedidoAuto{};
        p.tipo = TPedidoAuto::Categoria;
        p.categoria = c;
        p.escolha = escolha;
    };
    if (contemRolagens(callingFormName, "FrmAcoes") && !beneficios.contains(QLatin1String("<AES>"))) {
        categoria(5);
        p.alvosDeNovo = true;
    }
    if (aguardando == QLatin1String("Iniciativa"))
        categoria(5, QStringLiteral("Iniciativa"));
    // The awaited test doubles as the kind to choose, so its text must equal an entry of category
    // 4.
    if (aguardando.contains(QLatin1String("Teste")))
        categoria(4, aguardando);
    if (rAuto == QLatin1String("Clima"))
        categoria(5, QStringLiteral("Clima Tempo"));
    if (rAuto == QLatin1String("Outras"))
        categoria(5, QStringLiteral("Outras Rolagens"));
    if (rAuto == QLatin1String("Iniciativas")) {
        categoria(5);
        p.limpaIniPendente = true;
    }
    if (rAuto == QLatin1String("EOF")) {
        categoria(1);
        p.expulsar = true;
    }
    if (rAuto == QLatin1String("Ataque") || rAuto == QLatin1String("AtaqueOP"))
        categoria(0);
    // The three initiative steps come last so that they override every other request. They chain
    // through proximo: Ini01 prepares category 5, Ini02 rolls and Ini03 closes.
    if (rAuto == QLatin1String("Ini03")) {
        p = TPedidoAuto{};
        p.tipo = TPedidoAuto::Fechar;
    }
    if (rAuto == QLatin1String("Ini02")) {
        p = TPedidoAuto{};
        p.tipo = TPedidoAuto::Rolar;
        p.proximo = QStringLiteral("Ini03");
    }
    if (rAuto == QLatin1String("Ini01")) {
        p = TPedidoAuto{};
        p.tipo = TPedidoAuto::Preparar;
        p.categoria = 5;
        p.proximo = QStringLiteral("Ini02");
    }
    return p;
}

// Id 71 is tested before 70 and surprise, so it decides when several apply. The ally's own list is
// consulted only when the roll comes from an ally.
int TipoAtaqueAuto(const QString &orgPDJ, const QString &ativos, const QString &ativosAliado, bool surpresa)
{
    const bool aliado = orgPDJ == QLatin1String("Aliados");
    const auto ativo = [&](const char *id) {
        return Uteis::ListContains(QLatin1String(id), ativos, true, false, true)
               || (aliado && Uteis::ListContains(QLatin1String(id), ativosAliado, true, false, true));
    };
    if (ativo("71"))
        return 0;
    if (ativo("70") || surpresa)
        return 1;
    return 2;
}

// Handled states are even and turn into the next odd number, 2 into 3 or 14 into 15. Any other
// state returns an invalid event, so one that has already turned does not ask for its test again.
TEventoMesa EventoMesa(int estado)
{
    switch (estado) {
    case 2:
        return {true, 4, QStringLiteral("Teste de Procurar"), 3, 1};
    case 4:
        return {true, 4, QStringLiteral("Teste de Operar Mecanismo"), 5, 2};
    case 6:
        return {true, 1, QStringLiteral("AE_Dano Extra"), 7, 0};
    case 12:
        return {true, 4, QStringLiteral("Teste de Abrir Fechadura"), 13, 1};
    case 14:
        return {true, 3, sRolagens("Teste de Força"), 15, 2};
    default:
        return {};
    }
}

// ---- Closing ------------------------------------------------------------------------

bool FechaSozinho(const QString &callingFormName)
{
    return !contemRolagens(callingFormName, "FrmFichas") && !contemRolagens(callingFormName, "FrmINI");
}

// Picks exactly one of three endings: return to the tabletop, clear the awaited action, or open
// the resisted test. The tabletop is checked first, so it wins even while a grapple is awaited.
TFechamento Fechamento(const QString &callingFormName, const QString &aguardando, bool eventoMesa)
{
    TFechamento f;
    QString cfn = Uteis::ListRemove(QStringLiteral("FrmAcoes"), callingFormName);
    cfn = Uteis::ListRemove(QStringLiteral("FrmMagias"), cfn);
    // The tracker counts as the tabletop only during a tabletop event, and its own name stays in
    // the list.
    if (contemRolagens(cfn, "FrmVTT") || (contemRolagens(cfn, "FrmINI") && eventoMesa)) {
        cfn = Uteis::ListRemove(QStringLiteral("FrmVTT"), cfn);
        // Only these four manoeuvres lead to a resisted test; any other value, including an empty
        // one, clears the wait.
        f.continuaMesa = true;
    } else if (!QStringList{QStringLiteral("Agarrar"), QStringLiteral("Atropelar"), sRolagens("Encontrão"),
                            QStringLiteral("Imobilizar")}
                    .contains(aguardando)) {
        f.limpaAguardando = true;
    } else {
        f.testeResistido = true;
        f.tituloTeste = QStringLiteral("Ataque Resistido de ") + aguardando;
        f.memoTeste = f.tituloTeste + QStringLiteral(",\rRole pelo App ou Informe o Resultado!");
    }
    f.callingFormName = cfn;
    return f;
}

}
