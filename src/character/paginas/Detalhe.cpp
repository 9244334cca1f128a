/*
 * Builds a character's detail page as HTML, in numbered stages and a closing step. Etapa runs one
 * stage on the shared page buffer, keeps its lines in m_linhas and shows the page so far; Conclui
 * joins, stores and colours the result. The stages must run in order: the third groups the feats
 * that the fifth describes, and the fifth writes the marker and decides whether a stored body
 * replaces the rest. The text after the marker is the body that is cached and stored, while the
 * part before it is built afresh each time.
 */
#include "Detalhe.h"

#include "Campanha.h"
#include "EstadoRegras.h"
#include "Numeros.h"
#include "Pagina.h"
#include "Sessao.h"
#include "Tags.h"
#include "TextosRegras.h"
#include "Texto.h"

#include <QRegularExpression>
#include <algorithm>
#include <optional>

namespace {

const QString kImprimir = QStringLiteral("Imprimir");
const QString kPersona = QStringLiteral("Persona");
const QString kMarca = QStringLiteral("#Inicio#");

// A whole number with digits only; 0 for anything else (ids reach a look-up only this way).
qint64 Id(const QString &texto)
{
    const QString t = texto.trimmed();
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    // The digits test refuses signs: "+5" parses as 5 but is not digits only, so it gives 0.
    return ok && n > 0 && Uteis::DigitsOnly(t) == t ? n : 0;
}

// Entries that are no valid id are dropped; order and repeats stay. "3,,x,7" gives 3 and 7.
QList<qint64> Ids(const QString &lista)
{
    QList<qint64> ids;
    for (const QString &p : lista.split(QLatin1Char(',')))
        if (const qint64 id = Id(p))
            ids << id;
    return ids;
}

// Writes to the program's one page buffer, so it must run while a TBufferEmprestado holds that
// buffer for this page.
void Cmd(const char *comando, const QString &texto = QString(), const QString &valor = QString())
{
    Uteis::BuildPage(QLatin1String(comando), texto, valor);
}

// This build's lines stand in the program's page buffer while one stage writes them; a
// page another form was building meanwhile is put back afterwards.
class TBufferEmprestado {
public:
    explicit TBufferEmprestado(QStringList &linhas) : m_linhas(linhas)
    {
        // A page under construction is copied aside; otherwise "Iniciar" opens one. m_outra also
        // tells the destructor which of the two happened.
        if (Uteis::PaginaEmConstrucao())
            m_outra = Uteis::PaginaAtual();
        else
            Uteis::BuildPage(QStringLiteral("Iniciar"));
        // Earlier stages' lines go back in so that this stage appends to them. On the first stage
        // the buffer is emptied, so no line of another page gets into this one.
        if (!m_linhas.isEmpty())
            Uteis::PaginaAtual() = m_linhas;
        else
            Uteis::PaginaAtual().clear();
    }
    // The lines are taken out first, because putting back the other page or closing this one ends
    // their place in the buffer. As a destructor it also runs when a stage throws, so the other
    // page is restored then too.
    ~TBufferEmprestado()
    {
        m_linhas = Uteis::PaginaAtual();
        if (m_outra)
            Uteis::PaginaAtual() = *m_outra;
        else
            Uteis::FecharPagina();
    }
    // A copy would restore or close the buffer a second time.
    TBufferEmprestado(const TBufferEmprestado &) = delete;
    TBufferEmprestado &operator=(const TBufferEmprestado &) = delete;

private:
    QStringList &m_linhas;
    std::optional<QStringList> m_outra;
};

QString Juntas(const QStringList &linhas)
{
    return linhas.join(QStringLiteral("\r\n"));
}

// The origin label of a spell-like ability's key, first pass.
QString Origem(const QString &chave)
{
    static const char *const rotulos[][2] = {{"DOM", "(Org: Domínio)"}, {"TAL", "(Org: Talento)"},
                                             {"ITM", "(Org: Item)"},    {"MOD", "(Org: Modelo)"},
                                             {"MON", "(Org: Raça)"},    {"MST", "(Org: Bônus)"}};
    // The first code in table order that the key contains decides: "TAL12" gives "(Org: Talento)".
    // A key with none of them gets no label.
    for (const auto &r : rotulos)
        if (chave.contains(QLatin1String(r[0])))
            return QString::fromUtf8(r[1]);
    return {};
}

bool TemDigitos(const QString &t)
{
    return !Uteis::DigitsOnly(t).isEmpty();
}

}

namespace Detalhe {

TCache &Cache()
{
    static TCache c;
    // The static initialiser registers the reset once, on the first call, however often Cache()
    // runs later. The callback needs no capture because c is static and lives until the program
    // ends.
    static const bool registrado = [] {
        Uteis::RegistraLimpaPer([] { c = TCache(); });
        return true;
    }();
    (void)registrado;
    return c;
}

// Gathers what the stages need from the global state into one value. TPaginaDetalhe then works
// from this value and the sheet, not from the global character state.
TMotorDetalhe MotorAtual()
{
    const TEstadoPersonagem &e = EstadoPersonagem();
    const TPersonagemRegras &r = PersonagemRegras();
    TMotorDetalhe m;
    m.idPersonagem = Id(Sessao().vID_PER);
    m.nome = e.PerNome;
    m.raca = e.nomeRaca;
    m.tipoCriatura = e.tipoCriatura;
    m.tamanho = r.tamanho;
    m.idModelo = Id(e.idModelo);
    // Without a model both texts stay empty, which the heading and the last stage test before they
    // write anything about it.
    if (m.idModelo > 0) {
        m.modelo = Uteis::GetTag(e.registroModelo, QStringLiteral("MODELO"));
        m.descricaoModelo = Uteis::GetTag(e.registroModelo, QStringLiteral("DESCRICAO"));
    }
    m.categoriaIdade = e.categoriaIdade;
    m.atributos = r.atributos;
    m.penalidade = e.mensagemDestreza;
    m.bba = r.bba;
    m.espacoAlcance = e.espacoAlcance;
    m.carga = e.textoCarga;
    m.lei = e.tendenciaLei;
    m.moral = e.tendenciaMoral;
    m.rm = e.resistenciaMagia;
    m.rd = e.reducaoDano;
    m.dominios = e.dominios;
    m.caracteristicas = Campanha().vCaracteristicas;
    m.defeitos = Campanha().vDefeitos;
    m.habilidadesMagicas = e.habilidadesMagicas;
    m.talentos = e.talentos;
    m.qualidades = e.qualidadesEspeciais;
    for (qsizetype i = 1; i < e.idiomas.size(); ++i) {
        const QStringList &l = e.idiomas[i];
        // A slot still to be chosen is no language yet.
        if (!l.value(ColIdioma::Id).trimmed().isEmpty() && !l.value(ColIdioma::Nome).trimmed().isEmpty())
            m.idiomas << l.value(ColIdioma::Nome);
    }
    // Row 0 is skipped as in the language table. Only the id and the name are kept; the names
    // later pick the class parts of the feat descriptions.
    for (qsizetype i = 1; i < r.niveisClasse.size(); ++i)
        m.classes << qMakePair(Id(r.niveisClasse[i].value(ColResumoClasse::ID)),
                               r.niveisClasse[i].value(ColResumoClasse::Nome));
    m.substituicoes = e.textoEscolher;
    return m;
}

// Makes one group per feat id, in order of first appearance and with the first row's name. Rows of
// the same feat with details "Espada", "Arco" and "Espada" become one group with "Espada, Arco".
// Rows without a valid id are left out.
QList<TGrupoTalento> GruposTalentos(const Tabela &talentos)
{
    QList<TGrupoTalento> grupos;
    for (qsizetype i = 1; i < talentos.size(); ++i) {
        const QStringList &t = talentos[i];
        const qint64 id = Id(t.value(ColTalento::Id));
        if (id == 0)
            continue;
        const QString detalhe = t.value(ColTalento::Tipo);
        auto g = std::find_if(grupos.begin(), grupos.end(), [id](const TGrupoTalento &x) { return x.id == id; });
        if (g == grupos.end()) {
            grupos.append({id, t.value(ColTalento::Texto), detalhe});
        } else if (!detalhe.trimmed().isEmpty() && !g->detalhe.split(QStringLiteral(", ")).contains(detalhe)) {
            // A detail the group already lists is not listed again.
            g->detalhe = g->detalhe.trimmed().isEmpty() ? detalhe : g->detalhe + QStringLiteral(", ") + detalhe;
        }
    }
    return grupos;
}

QString LinhaTalentos(const QList<TGrupoTalento> &grupos)
{
    QString l;
    for (const TGrupoTalento &g : grupos)
        l += g.nome + (g.detalhe.trimmed().isEmpty() ? QStringLiteral(", ")
                                                     : QStringLiteral(" (") + g.detalhe + QStringLiteral("), "));
    // Cuts the last ", ". With no feats the text is empty and chop leaves it so.
    l.chop(2);
    return l;
}

// A feat's description can hold parts headed "----Class----". With "Geral----Mago----", a line
// "A", then "----Bardo----" and a line "B", the class list {Bardo} gives "B", while a list with
// neither class gives the text before the first marker, "Geral". When several classes have a part,
// the last one in the list wins.
QString ParteDescricao(const QString &t, const QStringList &classes)
{
    if (!t.contains(QStringLiteral("----")))
        return t;
    QString parte;
    bool achou = false;
    for (const QString &classe : classes) {
        const QString marca = QStringLiteral("----") + classe + QStringLiteral("----");
        const qsizetype i = t.indexOf(marca);
        if (classe.isEmpty() || i < 0)
            continue;
        // The part starts on the line after the marker's and ends at the next marker.
        qsizetype ini = t.indexOf(QLatin1Char('\n'), i + marca.size());
        // A marker with no line after it gives an empty part, not the whole text.
        ini = ini < 0 ? t.size() : ini + 1;
        const qsizetype fim = t.indexOf(QStringLiteral("----"), ini);
        parte = t.mid(ini, fim < 0 ? -1 : fim - ini);
        achou = true;
    }
    if (!achou)
        parte = t;
    // Matters when no class matched: parte is then the whole text and is cut at its first marker.
    // A text that begins with a marker becomes empty, and the fifth stage leaves such a feat out.
    if (parte.contains(QStringLiteral("----")))
        parte = parte.left(parte.indexOf(QStringLiteral("----"))).trimmed();
    return parte;
}

QString AtaqueBase(double bba)
{
    // Up to 15 significant digits without trailing zeros: 6.0 gives "6" and 2.25 gives "2,25".
    return QString::number(bba, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString Colore(QString html)
{
    const QString rotulo = QStringLiteral("\"serif\"'>Penalidade:</span></b>");
    const QString rotuloVermelho = QStringLiteral("\"serif\"; color:red;'>Penalidade:</span></b>");
    const QString bonus = QStringLiteral("\"serif\"'> Seu Bônus de");
    const QString bonusVermelho = QStringLiteral("\"serif\"; color:red;'> Seu Bônus de");
    // Replaces the first occurrence only. The red form no longer matches the plain label, so
    // calling it again for "Penalidade:" reaches the second such label instead of the first. Up to
    // two of those labels and one bonus line turn red.
    const auto troca = [&html](const QString &de, const QString &para) {
        const qsizetype i = html.indexOf(de);
        if (i >= 0)
            html.replace(i, de.size(), para);
    };
    troca(rotulo, rotuloVermelho);
    troca(bonus, bonusVermelho);
    troca(rotulo, rotuloVermelho);
    return html;
}

}

TPaginaDetalhe::TPaginaDetalhe(const TFicha &ficha, TMotorDetalhe motor, TFontesPaginas fontes)
    : TPaginaFicha(Paginas::Detalhe), m_ficha(ficha), m_m(std::move(motor)), m_f(std::move(fontes))
{
}

TPaginaDetalhe::~TPaginaDetalhe() = default;

QString TPaginaDetalhe::Nome(const QString &tabela, const QString &campo, qint64 id) const
{
    // Without a look-up function or a positive id the name is empty, so callers need no test of
    // their own before asking.
    return m_f.Nome && id > 0 ? m_f.Nome(tabela, campo, id) : QString();
}

QString TPaginaDetalhe::Consulta(const QString &banco, const QString &tabela, const QString &campos,
                                 const QString &condicao, const QString &limite) const
{
    return m_f.Consulta ? m_f.Consulta(banco, tabela, campos, condicao, limite) : QString();
}

void TPaginaDetalhe::Etapa(int n)
{
    {
        // The inner block matters: the buffer must go out of scope, and so copy its lines to
        // m_linhas, before the page text is joined below. Without the block the page would show
        // the lines of the stage before.
        TBufferEmprestado b(m_linhas);
        switch (n) {
        case 1: Estagio1(); break;
        case 2: Estagio2(); break;
        case 3: Estagio3(); break;
        case 4: Estagio4(); break;
        case 5: Estagio5(); break;
        case 6:
            // The fifth stage sets this flag. A cached body already holds what the sixth stage
            // writes, so running it would print that part twice.
            if (!m_usaCache)
                Estagio6();
            break;
        default: break;
        }
    }
    Texto() = Juntas(m_linhas);
}

void TPaginaDetalhe::Estagio1()
{
    // "Iniciar" again: this build starts from a fresh frame.
    Uteis::BuildPage(QStringLiteral("Iniciar"));
    Cmd("Titulo", m_m.nome);
    static const QStringList sexos = {QStringLiteral(" (A)"), QStringLiteral(" (F)"), QStringLiteral(" (H)"),
                                      QStringLiteral(" (I)"), QStringLiteral(" (M)")};
    const int sexo = Paginas::Inteiro(m_ficha.Texto(kPersona, QStringLiteral("Sexo")));
    // value() gives an empty text for an index outside the list, so an unknown sex or age category
    // adds nothing. Sex 4 and age category 2 turn the race "Elfo" into "Elfo (M)(Velho)".
    QString sufixo = sexos.value(sexo);
    static const QStringList idades = {QString(), QStringLiteral("(Maduro)"), QStringLiteral("(Velho)"),
                                       QStringLiteral("(Venerável)")};
    sufixo += idades.value(m_m.categoriaIdade);
    const QString tamanho = Uteis::SizeName(m_m.tamanho);
    Cmd("Centro", m_m.raca + sufixo + QStringLiteral(", ") + m_m.tipoCriatura + QLatin1Char('(') + tamanho +
                      (m_m.modelo.trimmed().isEmpty() ? QString() : QStringLiteral(" - ") + m_m.modelo) +
                      QLatin1Char(')'));
    const QString link = m_ficha.Texto(kPersona, QStringLiteral("Link")).trimmed();
    if (!link.isEmpty()) {
        Cmd("Imagem", link);
        // Only the picture the sheet names may be fetched; the view refuses every scheme
        // but http and https.
        PermiteImagem(QUrl(link));
    }
    // These values are read from the sheet's print section as ready text; nothing is calculated
    // here. The keys go through UTF-8 because some have accents.
    const auto imp = [this](const char *k) { return m_ficha.Texto(kImprimir, QString::fromUtf8(k)); };
    Cmd("LinhaNegrito", imp("Classes"));
    Cmd("CampoValor", QStringLiteral("Dados de Vida:"), imp("DadosdeVida"));
    Cmd("CampoValor", QStringLiteral("NEP:"), imp("NEP"));
    Cmd("CampoValor", QStringLiteral("Iniciativa:"), imp("Iniciativa"));
    Cmd("CampoValor", QStringLiteral("Deslocamento:"), imp("Deslocamento"));
    Cmd("CampoValor", QStringLiteral("CA:"), QLatin1Char('+') + imp("CA") + imp("DescCA"));
    Cmd("CampoValor", QStringLiteral("Espaço/Alcance:"), m_m.espacoAlcance);
    Cmd("CampoValor", QStringLiteral("Testes de Resistência:"),
        QStringLiteral("Fort ") + imp("Fort") + QStringLiteral(", Ref ") + imp("Ref") + QStringLiteral(", Von ") +
            imp("Von"));
    const auto &a = m_m.atributos;
    Cmd("CampoValor", QStringLiteral("Habilidades:"),
        QStringLiteral("For %1, Des %2, Con %3, Int %4, Sab %5, Car %6").arg(a[0]).arg(a[1]).arg(a[2]).arg(a[3]).arg(a[4]).arg(a[5]));
    if (!m_m.penalidade.isEmpty())
        Cmd("CampoValor", QStringLiteral("Penalidade:"), m_m.penalidade);
    Cmd("CampoValor", QStringLiteral("Base de Ataque:"), Detalhe::AtaqueBase(m_m.bba));
    Cmd("CampoValor", QStringLiteral("Manobras Especiais:"), imp("ManobrasEspeciais"));
    Cmd("SaltodeLinha");
    Cmd("CampoValor", QStringLiteral("Ataques Especiais:"), imp("AtaquesEspeciais"));
}

// Lists the spell-like abilities in three passes: by frequency word and number of uses, then the
// rows of the same word that no number matched, then plain numbers read as spell levels. limpo
// marks each row as it is dealt with, so that a later word or pass does not write it again.
void TPaginaDetalhe::Estagio2()
{
    Tabela t = m_m.habilidadesMagicas;
    QList<bool> limpo(t.size(), false);
    // Closes the bracket the caller opened before the frequency: "3/dia" with caster level 5
    // becomes " (3/dia NC: 5)", and without digits in the level " (3/dia)".
    const auto nc = [](const QStringList &r) {
        const QString n = r.value(ColHabMagica::NivelConj);
        return TemDigitos(n) ? QStringLiteral(" NC: ") + n + QLatin1Char(')') : QStringLiteral(")");
    };
    const auto escreve = [this](const QStringList &r, const QString &v) {
        const qint64 id = Id(r.value(ColHabMagica::IdMagia));
        // A row without a valid spell id writes nothing, yet the caller still marks it as dealt
        // with.
        if (id > 0)
            Cmd("CampoValor", Nome(QStringLiteral("magias"), QStringLiteral("MAGIA"), id), v);
    };
    if (!t.isEmpty()) {
        Cmd("SaltodeLinha");
        Cmd("CampoValor", QStringLiteral("Habilidades Similares à Magias:"));
        static const QStringList palavras = {QStringLiteral("sempre ativa"), QStringLiteral("sem limite"),
                                             QStringLiteral("rod"),          QStringLiteral("hora"),
                                             QStringLiteral("dia"),          QStringLiteral("semana"),
                                             QStringLiteral("mês"),          QStringLiteral("ano")};
        for (const QString &w : palavras) {
            const bool sempre = w == QLatin1String("sempre ativa") || w == QLatin1String("sem limite");
            // Counts down so that the most frequent uses come first within a word: "3/dia" is
            // written when n is 3, after the rows with 4 or more. The words that mean no limit
            // need no number, so one pass takes all their rows and the loop ends.
            for (int n = 99; n >= 1; --n) {
                for (qsizetype i = 0; i < t.size(); ++i) {
                    if (limpo[i])
                        continue;
                    const QString freq = t[i].value(ColHabMagica::UsosDia);
                    if (!freq.toLower().contains(w))
                        continue;
                    if (!sempre && Uteis::DigitsOnly(freq).toInt() != n)
                        continue;
                    escreve(t[i], QStringLiteral(" (") + freq + nc(t[i]) + Origem(t[i].value(ColHabMagica::Fonte)));
                    limpo[i] = true;
                }
                if (sempre)
                    break;
            }
            // Takes the rows that have the word but no number from 1 to 99, such as a bare "dia".
            // Their origin names the actual feat or item instead of the kind.
            for (qsizetype i = 0; i < t.size(); ++i) {
                const QString freq = t[i].value(ColHabMagica::UsosDia);
                if (limpo[i] || freq.trimmed().isEmpty() || !freq.contains(w))
                    continue;
                QString v = QStringLiteral(" (") + freq + nc(t[i]);
                const QString chave = t[i].value(ColHabMagica::Fonte);
                if (!chave.trimmed().isEmpty()) {
                    static const char *const fontes[][3] = {{"TAL", "talentos", "TALENTO"},
                                                            {"ITM", "itens", "ITEM"},
                                                            {"HAB", "habilidades", "HABILIDADE"},
                                                            {"MAT", "materiais", "NOME"},
                                                            {"ESP", "especiais", "NOME"}};
                    QString nome;
                    for (const auto &f : fontes)
                        if (chave.contains(QLatin1String(f[0]))) {
                            // The key's digits are the id in the table its letters choose: "ITM45"
                            // looks up item 45.
                            nome = Nome(QLatin1String(f[1]), QLatin1String(f[2]), Id(Uteis::DigitsOnly(chave)));
                            break;
                        }
                    v += QStringLiteral("(Org: ") + nome + QLatin1Char(')');
                }
                escreve(t[i], v);
                limpo[i] = true;
            }
        }
    }
    // Spells by level: what no frequency word took, the frequency being the level.
    bool algum = false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        bool ok = false;
        // The column must be a plain number here: "3" means level 3, while "3/dia" does not parse.
        const int nivel = t[i].value(ColHabMagica::UsosDia).trimmed().toInt(&ok);
        if (!limpo[i] && ok && nivel >= 0 && nivel < 10)
            algum = true;
    }
    if (!algum)
        return;
    for (int nivel = 0; nivel <= 9; ++nivel) {
        QStringList nomes;
        for (qsizetype i = 0; i < t.size(); ++i) {
            bool ok = false;
            const int n = t[i].value(ColHabMagica::UsosDia).trimmed().toInt(&ok);
            const qint64 id = Id(t[i].value(ColHabMagica::IdMagia));
            if (limpo[i] || !ok || n != nivel || id == 0)
                continue;
            QString nome = Nome(QStringLiteral("magias"), QStringLiteral("MAGIA"), id);
            const QString c = t[i].value(ColHabMagica::NivelConj);
            if (TemDigitos(c))
                nome += QStringLiteral("(NC: ") + c + QLatin1Char(')');
            // The caster level is part of the compared text, so a spell held at two caster levels
            // is listed twice and an exact repeat once.
            if (!nomes.contains(nome))
                nomes << nome;
        }
        if (!nomes.isEmpty())
            Cmd("CampoValor",
                nivel == 0 ? QStringLiteral("Truques de Nv 0: ") : QStringLiteral("Magias de Nv %1: ").arg(nivel),
                nomes.join(QStringLiteral(", ")));
    }
}

void TPaginaDetalhe::Estagio3()
{
    Cmd("SaltodeLinha");
    Cmd("CampoValor", QStringLiteral("Ataques:"));
    for (int n = 0; n <= 20; ++n) {
        const QString a = m_ficha.Texto(kImprimir, QStringLiteral("ATQ%1").arg(n));
        // Unused attack keys are skipped without ending the loop, so gaps between ATQ0 and ATQ20
        // do no harm. One value carries both the attack's name and its description as tags.
        if (!a.isEmpty())
            Cmd("CampoValor", Uteis::GetTag(a, QStringLiteral("ATQ")) + QLatin1Char(':'),
                Uteis::GetTag(a, QStringLiteral("DSC")));
    }
    Cmd("SaltodeLinha");
    Cmd("CampoValor", QStringLiteral("Perícias:"), m_ficha.Texto(kImprimir, QStringLiteral("Perícias")));
    const QString sinergias = m_ficha.Texto(kImprimir, QStringLiteral("Sinergias"));
    if (!sinergias.isEmpty())
        Cmd("CampoValor", QStringLiteral("Sinergias:"), m_m.substituicoes + sinergias);
    // Kept in the object because the fifth stage describes the same groups; if this stage did not
    // run, no feat would be described there.
    m_grupos = Detalhe::GruposTalentos(m_m.talentos);
    Cmd("SaltodeLinha");
    Cmd("CampoValor", QStringLiteral("Talentos:"), Detalhe::LinhaTalentos(m_grupos));
}

void TPaginaDetalhe::Estagio4()
{
    QString q;
    for (const QStringList &r : m_m.qualidades) {
        if (r.value(ColQualidade::AQ) != QLatin1String("Q"))
            continue;
        const QString v = r.value(ColQualidade::Complemento);
        q += r.value(ColQualidade::Nome) + (v.isEmpty() ? QString() : QLatin1Char('(') + v + QLatin1Char(')')) +
             QStringLiteral(", ");
    }
    for (const qint64 id : Ids(m_m.dominios)) {
        const QString desc = Nome(QStringLiteral("dominio"), QStringLiteral("DESCRICAO"), id);
        const qsizetype i = desc.indexOf(QStringLiteral("Poderes Concedidos:"));
        if (i < 0)
            continue;
        // The label has 19 characters and the one after it is skipped as well. The text then runs
        // to its first full stop: "Poderes Concedidos: Voa. Outro" gives "Voa.".
        QString d = desc.mid(i + 20);
        const qsizetype ponto = d.indexOf(QLatin1Char('.'));
        if (ponto >= 0)
            d = d.left(ponto + 1);
        // Every entry ends in ", ": the front page cuts the list at its commas.
        if (!d.trimmed().isEmpty())
            q += d.trimmed() + QStringLiteral(", ");
    }
    // Stored before the two resistances are put in front, so the sheet's field holds the qualities
    // and domain powers alone.
    m_ficha.SetTexto(kImprimir, QStringLiteral("QualidadesEspeciais"), q);
    if (m_m.rm > 0)
        q = QStringLiteral("Resistência à Magia %1, ").arg(m_m.rm) + q;
    // Goes in front of the spell resistance, which was added first, so the page shows damage
    // reduction, then resistance, then the rest. "0" and "/" are treated as no reduction.
    if (!m_m.rd.isEmpty() && m_m.rd != QLatin1String("0") && m_m.rd != QLatin1String("/"))
        q = QString(m_m.rd).replace(QLatin1Char(','), QStringLiteral(", ")) + QStringLiteral(", ") + q;
    Cmd("SaltodeLinha");
    Cmd("CampoValor", QStringLiteral("Qualidades Especiais:"), q);

    QString idiomas;
    for (const QString &i : m_m.idiomas)
        idiomas += i + QStringLiteral(", ");
    Cmd("SaltodeLinha");
    Cmd("CampoValor", QStringLiteral("Idiomas:"), idiomas);
    Cmd("CampoValor", QStringLiteral("Tendência:"), m_m.lei + QLatin1Char('/') + m_m.moral);
    Cmd("CampoValor", QStringLiteral("Carga Atual:"), m_m.carga);
    Cmd("SaltodeLinha");

    QString p;
    for (const QString &item : m_ficha.Texto(QStringLiteral("Magias"), QStringLiteral("Preparadas")).split(QLatin1Char(','))) {
        const qsizetype a = item.indexOf(QLatin1Char('['));
        const qint64 idMagia = Id(a < 0 ? item : item.left(a));
        if (idMagia == 0)
            continue;
        // An entry reads id[quantity][class]: "45[2][8]" gives spell 45, leaves "2][8]" after the
        // first bracket and splits it into quantity 2 and class 8.
        const QStringList campos = item.mid(a + 1).split(QLatin1Char('['));
        const QString qtd = campos.value(0).section(QLatin1Char(']'), 0, 0);
        const qint64 idClasse = Id(campos.value(1).section(QLatin1Char(']'), 0, 0));
        // The level depends on the class that prepared the spell, so it is looked up for the pair.
        // Both ids have passed Id and enter the condition as numbers. Without a class, or without
        // a row, the level is blank.
        const QString nivel =
            idClasse > 0 ? Uteis::GetTag(Consulta(QStringLiteral("dados"), QStringLiteral("magias_cla"), QStringLiteral("NIVEL"),
                                                  QStringLiteral("ID_CLA = %1 and ID_MAG = %2").arg(idClasse).arg(idMagia),
                                                  QStringLiteral("1")),
                                         QStringLiteral("NIVEL"))
                         : QString();
        p += qtd + QLatin1Char(' ') + Nome(QStringLiteral("magias"), QStringLiteral("MAGIA"), idMagia) + QLatin1Char('(') +
             Nome(QStringLiteral("classe"), QStringLiteral("ABREV"), idClasse) + QLatin1Char(' ') + nivel +
             QStringLiteral("º), ");
    }
    if (!p.isEmpty()) {
        Cmd("CampoValor", QStringLiteral("Magias Preparadas:"), p);
        Cmd("SaltodeLinha");
    }
}

void TPaginaDetalhe::Estagio5()
{
    // Written before the cache decision because both outcomes need it: a cached body is joined
    // after it, and a new body is cut out from after it.
    Cmd("LinhaSimples", kMarca);
    Detalhe::TCache &c = Detalhe::Cache();
    m_usaCache = false;
    // Conclui sets this to "True" once the server has stored a body, and to "False" when storing
    // failed. Other values lead to a new build.
    if (m_ficha.Texto(kImprimir, QStringLiteral("NotMontDet")) == QLatin1String("True")) {
        // A body in memory is ours; one read back from the server may be anyone's.
        if (!c.ativo || c.corpo.trimmed().isEmpty()) {
            QString lido;
            try {
                // A missing reader or an exception leaves lido empty, so the stage goes on to
                // build the body instead of failing.
                lido = m_f.LeDetalhes ? m_f.LeDetalhes(m_m.idPersonagem) : QString();
            } catch (const std::exception &e) {
                if (m_f.Erro)
                    m_f.Erro(QStringLiteral("TFrmFichas.TDetalheTimer - DETALHES: ") + QString::fromUtf8(e.what()));
            }
            c.corpo = Detalhe::Sanitiza(lido);
        }
        // An empty or unreadable body is no cache: it is built and stored again.
        m_usaCache = !c.corpo.trimmed().isEmpty();
    }
    // Ties the shared cache to this decision. When the body is to be rebuilt, the old text is also
    // cleared below, so it cannot be taken for a current one if the build stops half-way.
    c.ativo = m_usaCache;
    if (m_usaCache)
        return;
    c.corpo.clear();

    struct Tipo {
        int tipo, conta;
        const char *rotulo, *chave;
    };
    const Tipo tipos[] = {{0, m_m.caracteristicas, "Características:", "Carcact0"},
                          {1, m_m.defeitos, "Defeitos:", "Defeito0"}};
    for (const Tipo &t : tipos) {
        if (t.conta <= 0)
            continue;
        Cmd("CampoValor", QString::fromUtf8(t.rotulo));
        // At most three entries are read, and no more than the character has: a count of 2 reads
        // the keys ending in 01 and 02. An empty name is passed over without ending the loop.
        for (int k = 1; k <= 3 && t.conta >= k; ++k) {
            const QString nome = m_ficha.Texto(kPersona, QLatin1String(t.chave) + QString::number(k));
            if (nome.isEmpty())
                continue;
            // The entry is found by its name, which is free text from the sheet, so it is quoted;
            // the other conditions in these stages are built from whole numbers. tipo keeps traits
            // and flaws of the same name apart.
            const QString desc = Uteis::GetTag(
                Consulta(QStringLiteral("comum"), QStringLiteral("caracteristicas"), QStringLiteral("DESCRICAO"),
                         QStringLiteral("TIPO = %1 and CARACTERISTICA = ").arg(t.tipo) + Uteis::QuotedStr(nome),
                         QStringLiteral("1")),
                QStringLiteral("DESCRICAO"));
            Cmd("CampoValor", nome + QLatin1Char(':'), desc);
            Cmd("SaltodeLinha");
        }
    }
    Cmd("CampoValor", QStringLiteral("Descrição dos Talentos:"));
    QStringList classes;
    for (const auto &[id, nome] : m_m.classes)
        classes << nome;
    for (const Detalhe::TGrupoTalento &g : m_grupos) {
        const QString t = Nome(QStringLiteral("talentos"), QStringLiteral("DESCRICAO"), g.id);
        const QString parte = Detalhe::ParteDescricao(t, classes);
        // Leaves out a feat whose description has class parts but none for this character and no
        // general text before them. A description that is empty without any marker still gets its
        // line.
        if (t.contains(QStringLiteral("----")) && parte.trimmed().isEmpty())
            continue;
        Cmd("CampoValor", g.nome + QLatin1Char(':'), parte);
        Cmd("SaltodeLinha");
    }
}

void TPaginaDetalhe::Estagio6()
{
    const QList<qint64> dominios = Ids(m_m.dominios);
    if (!dominios.isEmpty()) {
        Cmd("CampoValor", QStringLiteral("Domínios:"));
        QStringList lista;
        // All domains are read with one query, so they appear in the order the query returns, not
        // in the sheet's order. The list cannot be empty here, which matters because the ids go
        // into "ID in (...)".
        for (const qint64 id : dominios)
            lista << QString::number(id);
        Uteis::RecordReader r(Consulta(QStringLiteral("dados"), QStringLiteral("dominio"), QStringLiteral("ID,DOMINIO,DESCRICAO"),
                                       QStringLiteral("ID in (") + lista.join(QLatin1Char(',')) + QLatin1Char(')'),
                                       QString()));
        while (r.next()) {
            Cmd("CampoValor", r.value(u"DOMINIO") + QLatin1Char(':'), r.value(u"DESCRICAO"));
            const qint64 id = Id(r.value(u"ID"));
            if (id == 0)
                continue;
            // One query per domain, ordered by level and limited to 10 rows. A spell id that is
            // not valid is skipped without ending the list.
            Uteis::RecordReader m(Consulta(QStringLiteral("dados"), QStringLiteral("magias_cla"), QStringLiteral("NIVEL, ID_MAG"),
                                           QStringLiteral("ID_DOM = %1 order by NIVEL").arg(id), QStringLiteral("10")));
            while (m.next()) {
                const qint64 mag = Id(m.value(u"ID_MAG"));
                if (mag > 0)
                    Cmd("LinhaSimples",
                        m.value(u"NIVEL") + QLatin1Char(' ') + Nome(QStringLiteral("magias"), QStringLiteral("MAGIA"), mag));
            }
        }
        Cmd("SaltodeLinha");
    }
    if (m_m.idModelo > 0 && !m_m.descricaoModelo.trimmed().isEmpty()) {
        Cmd("CampoValor", m_m.modelo + QLatin1Char(':'));
        for (const QString &linha : m_m.descricaoModelo.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
            if (linha.trimmed().isEmpty())
                continue;
            // Splits at the first colon only: "Ataque: +2 no dano" gives the label "Ataque:" and
            // the text "+2 no dano". One leading space of the text is dropped, and further colons
            // stay in it.
            const qsizetype i = linha.indexOf(QLatin1Char(':'));
            // Bold through the ":" as the builder's own label; both pieces go in escaped.
            if (i >= 0) {
                QString resto = linha.mid(i + 1);
                if (resto.startsWith(QLatin1Char(' ')))
                    resto.remove(0, 1);
                Cmd("CampoValor", linha.left(i + 1), resto);
            } else {
                Cmd("LinhaSimples", linha);
            }
        }
    }
}

void TPaginaDetalhe::Conclui()
{
    Detalhe::TCache &c = Detalhe::Cache();
    QString html;
    if (m_usaCache) {
        // The cached body was cut from a finished page and ends with that page's closing tags, so
        // none are added here.
        html = Juntas(m_linhas) + QLatin1Char('\r') + c.corpo;
    } else {
        m_linhas << QString() << QStringLiteral("</div>") << QString() << QStringLiteral("</body>") << QString()
                 << QStringLiteral("</html>");
        html = Juntas(m_linhas);
        // Needs the marker from the fifth stage. If it were missing, indexOf would give -1 and the
        // body would wrongly begin at character 7, inside the page's head.
        const QString corpo = html.mid(html.indexOf(kMarca) + kMarca.size());
        bool gravou = false;
        try {
            // With no store function set, this counts as not stored and takes the failure path
            // below.
            gravou = m_f.GravaDetalhes && m_f.GravaDetalhes(m_m.idPersonagem, corpo);
        } catch (const std::exception &e) {
            if (m_f.Erro)
                m_f.Erro(QStringLiteral("TFrmFichas.TDetalheTimer - DETALHES: ") + QString::fromUtf8(e.what()));
        }
        if (gravou) {
            // The cache and the sheet's flag are set only after the server has the body; a flag
            // set earlier could point to a body that does not exist. If saving the sheet then
            // fails, the error is reported and the cache in memory stays usable.
            c.ativo = true;
            c.corpo = corpo;
            m_ficha.SetTexto(kImprimir, QStringLiteral("NotMontDet"), QStringLiteral("True"));
            if (m_f.GravaFicha && !m_f.GravaFicha() && m_f.Erro)
                m_f.Erro(QStringLiteral("TFrmFichas.TDetalheTimer - a ficha não foi gravada."));
        } else {
            // Nothing was stored: the next showing builds the body again.
            c = Detalhe::TCache();
            m_ficha.SetTexto(kImprimir, QStringLiteral("NotMontDet"), QStringLiteral("False"));
            if (m_f.Erro)
                m_f.Erro(QStringLiteral("TFrmFichas.TDetalheTimer - o servidor não gravou os detalhes do personagem."));
        }
    }
    // Colouring comes after storing, so the stored body keeps the plain labels and a cached page
    // goes through the same colouring each time it is shown.
    html = Detalhe::Colore(html);
    // The marker goes last, once nothing needs to find the body any more, so that it does not
    // appear on the page.
    const qsizetype i = html.indexOf(kMarca);
    if (i >= 0)
        html.remove(i, kMarca.size());
    Texto() = html;
}
