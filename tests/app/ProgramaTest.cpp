// The program's start-up wires every hook: each member of every program-wide hook table is
// set once Programa::Ligar and Programa::Criar ran, except the few on the waiting list
// below, whose forms are not built yet. A hook nobody assigns fails here instead of
// answering "não disponível" in the program.

#include "Programa.h"

#include <QRadioButton>
#include "LigarMagias.h"
#include "LigarWeb.h"
#include "FrmWeb.h"
#include "PaginaLeitura.h"
#include <QTabWidget>
#include "ListasMagia.h"
#include "RegistroAtaque.h"
#include "Tags.h"
#include "CopiaBancoRegras.h"

#include "AbreDano.h"
#include "AberturaDescricao.h"
#include "Dice.h"
#include "DocumentStore.h"
#include "ICallbackSink.h"
#include "ListaDescricoes.h"
#include "Mensagem.h"
#include "LinhaItem.h"
#include "MortePersonagem.h"
#include "AbreTeste.h"
#include "AbridoresJogadores.h"
#include "Abridores.h"
#include "Alvos.h"
#include "Beneficio.h"
#include "BlocoCombatente.h"
#include "Combate.h"
#include "EventosVTT.h"
#include "FrmAvalia.h"
#include "FrmCampanha.h"
#include "Comando.h"
#include "CombatenteAtual.h"
#include "CondicoesLista.h"
#include "DesfechosJogador.h"
#include "DesfechosTeste.h"
#include "Elenco.h"
#include "EstadoCriatura.h"
#include "EstadoPersonagem.h"
#include "EstadoRolagem.h"
#include "FakeServer.h"
#include "Campanha.h"
#include "Respostas.h"
#include "FabricaPersonagem.h"
#include "FrmAcoes.h"
#include "FrmINI.h"
#include "FrmModulo.h"
#include "ServicoAcoes.h"
#include "FrmCustom.h"
#include "FrmDescricao.h"
#include "FrmRolagens.h"
#include "MontaTipo.h"
#include "GradeAtaques.h"
#include "EnvioJogadores.h"
#include "EstadoRegras.h"
#include "FerramentasMestre.h"
#include "FontesBase.h"
#include "FontesTipo.h"
#include "Formularios.h"
#include "FrmAliados.h"
#include "FrmCamPer.h"
#include "FrmFichas.h"
#include "FrmInter.h"
#include "FrmItens.h"
#include "Campos.h"
#include "FrmFormas.h"
#include "FrmMagias.h"
#include "PainelArmaMagia.h"
#include "FrmMonstros.h"
#include "FrmNewMon.h"
#include "FrmNiveis.h"
#include "FrmPersona.h"
#include "FrmTokens.h"
#include "MenuTokenVTT.h"
#include "BotoesVTT.h"
#include "PaineisTokensVTT.h"
#include "EstadoQuadro.h"
#include "ItemToken.h"
#include "Ligacoes.h"
#include "FrmDano.h"
#include "FrmLogin.h"
#include "FrmTeste.h"
#include "LimpezaFim.h"
#include "ListaAcoes.h"
#include "Manobras.h"
#include "NotasMestre.h"
#include "PassosRolar.h"
#include "PonteAcoes.h"
#include "QuadroPaginas.h"
#include "PecasQuadro.h"
#include "MapaVTT.h"
#include "LigarTabuleiro.h"
#include "ItemToken.h"
#include "AlcasVTT.h"
#include "LinhaEventosVTT.h"
#include "ConfigVTT.h"
#include "MarcasVTT.h"
#include "TextosVTT.h"
#include "ServerCall.h"
#include "ZoomVTT.h"
#include "Aparencia.h"
#include "RegrasCampanha.h"
#include "RolaAtaque.h"
#include "RolaMagia.h"
#include "SaidaEnvio.h"
#include "Stores.h"
#include "SelecaoGrade.h"
#include "ServidorCampanha.h"
#include "ServidorItens.h"
#include "OperacoesItens.h"
#include "Sessao.h"
#include "Vizinhos.h"
#include "VizinhosCombate.h"
#include "Stores.h"
#include "VizinhosRolagem.h"

#include "GanchosReflexao.h"
#include "AtaqueEspecial.h"
#include "FimRolagem.h"
#include "FrmXP_PO.h"
#include "FrmXP_SEC.h"
#include "FrmAgenda.h"
#include "PainelTesouros.h"
#include "FrmQuiz.h"
#include "FrmLocais.h"
#include "PaginaComercio.h"
#include "FerramentasMapaUi.h"
#include "FrmMapa.h"
#include "TracadoRota.h"
#include "PaginaOfertas.h"
#include "PaginaMundo.h"
#include "PaginaCidade.h"
#include "FrmGuilda.h"
#include "FrmQuests.h"
#include "PainelBestiario.h"
#include "BancoMemoria.h"
#include "TabelasRegras.h"
#include "Trace.h"
#include "Beneficios.h"
#include "Espera.h"

#include <QCheckBox>
#include <QFrame>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Hooks still waiting, with what each waits for: a form that does not exist yet, or
// ("wiring still to do") a landed form nobody has wired it to. Take a hook off this list
// in the change that builds its form or wires it.
const QMap<QString, QString> &ProgramaEsperando()
{
    // While this map is empty, contains() answers false for every name, so an unset hook must
    // stand in ProgramaPadraoProprio or the start-up test fails. An entry's key has to be spelled
    // exactly as the walker builds it: the table expression, a dot, the member name.
    static const QMap<QString, QString> m = {
    };
    // Returned by reference to a function static, so the repeated lookups in ProgramaClassifica
    // build nothing anew.
    return m;
}

// Hooks whose unset state is the program's own behaviour: a seam where tests replace the
// default, or a hook its own form fills when it opens.
const QMap<QString, QString> &ProgramaPadraoProprio()
{
    // Only the keys are read by the code; the values are reasons for the reader. A member of a
    // nested table carries the whole path, as in "TFrmFichas::Ligacoes().transf.Redesenha". An
    // entry whose hook turns out to be set is reported just like a stale entry of the waiting
    // list.
    static const QMap<QString, QString> m = {
        {QStringLiteral("TFrmInter::Ganchos().AbrirReport"), QStringLiteral("the hub opens its own report form")},
        {QStringLiteral("Locais::Paginas().mundo"), QStringLiteral("the places form uses its own world editor unless a test replaces it")},
        {QStringLiteral("Locais::Paginas().cidade"), QStringLiteral("the places form uses its own city editor unless a test replaces it")},
        {QStringLiteral("Locais::Paginas().comercios"), QStringLiteral("the places form uses its own shops tab unless a test replaces it")},
        {QStringLiteral("Locais::Paginas().ofertas"), QStringLiteral("the places form uses its own offers tab unless a test replaces it")},
        {QStringLiteral("Locais::Paginas().busca"), QStringLiteral("the places form uses its own search and description pages unless a test replaces it")},
        {QStringLiteral("VizinhosCombate().Retorno"), QStringLiteral("the tracker's own channel poll unless a test counts it")},
        {QStringLiteral("VizinhosCombate().AbrirPersonagem"), QStringLiteral("the hub's own character opening")},
        {QStringLiteral("VizinhosCombate().IniciaProcesso"), QStringLiteral("a second copy started with QProcess::startDetached")},
        {QStringLiteral("VizinhosCombate().BtnINIClick"), QStringLiteral("the tracker sets it when it opens")},
        {QStringLiteral("FontesMestre().LerMST"), QStringLiteral("the master document read and written through the data module")},
        {QStringLiteral("FontesMestre().GravaMST"), QStringLiteral("the master document read and written through the data module")},
        {QStringLiteral("TFrmItens::Ligacoes().fonteItens"), QStringLiteral("the items page's own ledger sources and catalogue")},
        {QStringLiteral("TFrmItens::Ligacoes().fonteEspacos"), QStringLiteral("the items page's own ledger sources and catalogue")},
        {QStringLiteral("TFrmItens::Ligacoes().fonteAtaques"), QStringLiteral("the items page's own ledger sources and catalogue")},
        {QStringLiteral("TFrmItens::Ligacoes().catalogo"), QStringLiteral("the items page's own ledger sources and catalogue")},
        {QStringLiteral("TFrmItens::Ligacoes().servidor"), QStringLiteral("the items page's own server operations unless a test fakes them")},
        {QStringLiteral("TFrmFichas::Ligacoes().paginas"), QStringLiteral("the sheet's own pages and poll")},
        {QStringLiteral("TFrmFichas::Ligacoes().Retorno"), QStringLiteral("the sheet's own pages and poll")},
        {QStringLiteral("TFrmFichas::Ligacoes().transf.Redesenha"), QStringLiteral("the sheet redraws its own pages")},
        {QStringLiteral("VizinhosCombate().Jogo"), QStringLiteral("the tracker's own game commands unless a test counts them")},
        {QStringLiteral("VizinhosCombate().SeparaEnvia"), QStringLiteral("the tracker applies effects through the effects service unless a test counts them")},
        {QStringLiteral("PassosRolar().fimRolagem"), QStringLiteral("the dice form's own common ending unless a test replaces it")},
        {QStringLiteral("PassosRolar().municao"), QStringLiteral("the dice form takes ammunition on the server unless a test counts it")},
        {QStringLiteral("PassosRolar().ligaEscudo"), QStringLiteral("the dice form's own shield steps (actions service, item rows) unless a test replaces them")},
        {QStringLiteral("PassosRolar().linhaEscudo"), QStringLiteral("the dice form's own shield steps (actions service, item rows) unless a test replaces them")},
        {QStringLiteral("VizinhosRolagem().perguntas"), QStringLiteral("the message dialog unless a test answers the dice form's questions")},
        {QStringLiteral("VizinhosRolagem().configuracao"), QStringLiteral("the dice form's own kind set-up and roll button unless a test replaces them")},
        {QStringLiteral("ServicoAcoes().vizinhos.NovoDia"), QStringLiteral("the sheet sets it when it opens")},
        {QStringLiteral("ServicoAcoes().vizinhos.Morte"), QStringLiteral("the character window sets it when it opens")},
        {QStringLiteral("ServicoAcoes().vizinhos.OrdenaGrid"), QStringLiteral("the tracker sets it when it opens")},
        {QStringLiteral("ServicoAcoes().vizinhos.EfeitoNoRastreador"), QStringLiteral("the tracker sets it when it opens")},
        {QStringLiteral("FrmFichas->Canal().Vizinhos().Buscar"), QStringLiteral("the channel's own fetch unless a test feeds it")},
        {QStringLiteral("FrmINI->canal->Vizinhos().Buscar"), QStringLiteral("the channel's own fetch unless a test feeds it")},
        {QStringLiteral("Rolagem::SaidaFim().envia"), QStringLiteral("the dice form sends through the data module unless a test counts it")},
        {QStringLiteral("ConfigVTT::Vizinhos().EntradaBiblioteca"), QStringLiteral("the library entry of a picture read from the server unless a test feeds it")},
        {QStringLiteral("Rolagem::SaidaFim().log"), QStringLiteral("the dice form logs the turn through the data module unless a test counts it")},
    };
    return m;
}

// The member declarations of every struct in the sources, by struct name: (type, name)
// in declaration order, for naming what the walker finds.
using ProgramaMembros = QList<QPair<QString, QString>>;

// Comments must go before any counting or splitting, because a brace or a semicolon in prose would
// shift the depth or cut a declaration in two. The text is taken by value, so the caller's copy
// stays whole.
QString ProgramaSemComentarios(QString t)
{
    static const QRegularExpression linha(QStringLiteral("//[^\n]*"));
    // The lazy match ends at the first closing mark, so the code between two block comments
    // survives; the option lets one comment span several lines.
    static const QRegularExpression bloco(QStringLiteral("/\\*.*?\\*/"),
                                          QRegularExpression::DotMatchesEverythingOption);
    return t.remove(bloco).remove(linha);
}

// Splits a struct body into declarations at each semicolon outside all brackets, then peels every
// piece down to its type and name. "std::function<void(int)> Abrir;" gives the pair
// ("std::function<void(int)>", "Abrir"). One statement yields at most one member, so "bool a, b;"
// counts as one and the walker later reports the table as unreadable.
ProgramaMembros ProgramaLeMembros(const QString &corpo)
{
    ProgramaMembros membros;
    QString atual;
    // Depth over braces, parentheses and angle brackets together: a semicolon inside a nested body
    // or a default lambda does not end the member.
    int fundo = 0;
    for (const QChar c : corpo) {
        if (c == QLatin1Char('{') || c == QLatin1Char('(') || c == QLatin1Char('<'))
            ++fundo;
        else if (c == QLatin1Char('}') || c == QLatin1Char(')') || c == QLatin1Char('>'))
            --fundo;
        // The semicolon itself is never appended, as both ways out of this branch skip the append
        // at the bottom of the loop.
        if (c == QLatin1Char(';') && fundo == 0) {
            QString s = atual.simplified();
            atual.clear();
            // An access label has no semicolon of its own, so it arrives glued to the front of the
            // next declaration: "public: int x" must become "int x".
            static const QRegularExpression rotulo(QStringLiteral("^(public|private|protected)\\s*:\\s*"));
            s.remove(rotulo);
            // None of these adds a field to an object, and the list has to match the struct's
            // field count one for one. The empty case comes from a doubled semicolon.
            if (s.isEmpty() || s.startsWith(QLatin1String("static ")) || s.startsWith(QLatin1String("using ")) ||
                s.startsWith(QLatin1String("friend ")) || s.startsWith(QLatin1String("virtual ")))
                continue;
            // Drop a default value: "= ..." or a braced initialiser at the end.
            int nivel = 0;
            // Only an equals sign outside all brackets starts the default value; one inside
            // template arguments, parameters or braces belongs to the declaration.
            // "std::function<void()> f = [] {}" is cut to "std::function<void()> f".
            for (int i = 0; i < s.size(); ++i) {
                const QChar d = s.at(i);
                if (d == QLatin1Char('<') || d == QLatin1Char('(') || d == QLatin1Char('{'))
                    ++nivel;
                else if (d == QLatin1Char('>') || d == QLatin1Char(')') || d == QLatin1Char('}'))
                    --nivel;
                else if (d == QLatin1Char('=') && nivel == 0) {
                    s.truncate(i);
                    break;
                }
            }
            s = s.trimmed();
            // The other form of default: "int x{3}" loses everything from the brace and leaves
            // "int x".
            if (s.endsWith(QLatin1Char('}')))
                s.truncate(s.lastIndexOf(QLatin1Char('{')));
            s = s.trimmed();
            // This test works only after the default has been cut: "int n = f(2)" ends in a
            // parenthesis too, and would be dropped as a function if its initialiser were still
            // there.
            if (s.endsWith(QLatin1Char(')')) || s.endsWith(QLatin1String("const")) || s.endsWith(QLatin1String("override")))
                continue;  // a member function
            // The last identifier is the name. A declaration ending in anything else, such as "int
            // a[3]", adds no member, and the count check in ProgramaConfere then has to catch the
            // difference.
            static const QRegularExpression nome(QStringLiteral("([A-Za-z_]\\w*)$"));
            const auto m = nome.match(s);
            if (!m.hasMatch())
                continue;
            // Everything before the name is kept as the type, because ProgramaConfere takes the
            // struct name of a nested table from it.
            membros.append({s.left(m.capturedStart()).trimmed(), m.captured(1)});
            continue;
        }
        atual.append(c);
    }
    return membros;
}

const QHash<QString, ProgramaMembros> &ProgramaStructs()
{
    // The lambda runs once, on the first call, so the headers are read a single time per process
    // and every later walk uses the same index.
    static const QHash<QString, ProgramaMembros> tudo = [] {
        QHash<QString, ProgramaMembros> h;
        // Matches definitions only: a forward declaration has a semicolon where the brace or the
        // base clause should be. Structs whose name does not begin with T are not indexed, and the
        // key is the bare name without its namespace.
        static const QRegularExpression inicio(QStringLiteral("\\bstruct\\s+(T\\w+)\\s*(?::[^{;]*)?\\{"));
        // TAVRO_SOURCE_DIR has to be defined by the build as a string literal, since it is joined
        // to "/src" at compile time. The test therefore needs the source tree present where it
        // runs.
        QDirIterator it(QStringLiteral(TAVRO_SOURCE_DIR "/src"), {QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            // A header that cannot be opened is passed over here; a table declared in it then has
            // no members in the index and shows up as a count mismatch.
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QString texto = ProgramaSemComentarios(QString::fromUtf8(f.readAll()));
            for (auto m = inicio.globalMatch(texto); m.hasNext();) {
                const auto achado = m.next();
                // The match ends just past the opening brace, so the depth starts at 1 and the
                // scan stops once the matching closing brace takes it to 0.
                int fundo = 1, i = achado.capturedEnd();
                const int de = i;
                while (i < texto.size() && fundo > 0) {
                    if (texto.at(i) == QLatin1Char('{'))
                        ++fundo;
                    else if (texto.at(i) == QLatin1Char('}'))
                        --fundo;
                    ++i;
                }
                // The scan leaves i one past the closing brace, hence the extra 1. In "struct TA {
                // int x; };" the body starts at 11 and i ends at 20, so 8 characters are taken: "
                // int x; ". A struct of the same name met later replaces the earlier entry.
                h.insert(achado.captured(1), ProgramaLeMembros(texto.mid(de, i - de - 1)));
            }
        }
        // The trailing call makes this the finished table rather than the lambda that builds it.
        return h;
    }();
    return tudo;
}

// Tells a std::function of any signature from other types. The match is on the exact type, so
// references and const have to be stripped first, as ProgramaConfere does.
template <class T>
struct ProgramaEhFuncao : std::false_type {};
template <class R, class... A>
struct ProgramaEhFuncao<std::function<R(A...)>> : std::true_type {};

// The result of one whole walk. It is passed by reference through every table and nested table, so
// all findings gather in one place, and it holds only names, so it stays valid after the forms are
// destroyed.
struct ProgramaAchados {
    QStringList soltos;     // unset and on no list
    QStringList esperando;  // unset, on a list
    QStringList prontos;    // on a list but set
    QStringList ilegiveis;  // tables whose declaration the walker could not match
    // Every hook classified, whatever its state. The start-up test looks the listed names up here
    // to find entries that no longer match a hook.
    QSet<QString> vistos;
};

// One hook seen: set or not, and whether a list expects it unset.
void ProgramaClassifica(const QString &nome, bool ligado, ProgramaAchados &a)
{
    // Recorded before the sorting, because a hook that is set and on no list, the normal case,
    // goes into none of the string lists.
    a.vistos.insert(nome);
    const bool espera = ProgramaEsperando().contains(nome) || ProgramaPadraoProprio().contains(nome);
    if (ligado && espera)
        a.prontos << nome;
    else if (!ligado && espera)
        a.esperando << nome;
    else if (!ligado)
        a.soltos << nome;
}

// Walks table `t` (struct `tipo`), naming its members `prefixo.membro`.
template <class T>
void ProgramaConfere(const QString &prefixo, const QString &tipo, T &t, ProgramaAchados &a)
{
    // A constructor, a private field or a virtual function added to a hook table stops the build
    // here.
    static_assert(std::is_aggregate_v<T>, "a hook table is a plain struct");
    const ProgramaMembros membros = ProgramaStructs().value(tipo);
    // The same table counted twice: by name from the header text and by field at compile time. A
    // struct missing from the index gives an empty list here, not an error.
    constexpr std::size_t n = GanchosReflexao::Campos<T>();
    // Names and fields are paired by position alone, so with unequal counts a name could land on
    // the wrong field or the index could run past the list. "bool a, b;" is such a case: one name
    // read for two fields.
    if (std::size_t(membros.size()) != n) {
        // The table is left unwalked, so none of its members enters the seen set; any of them on a
        // list will also be reported as a listed hook no table has.
        a.ilegiveis << QStringLiteral("%1 (%2: %3 members declared, %4 found)")
                           .arg(prefixo, tipo)
                           .arg(membros.size())
                           .arg(n);
        return;
    }
    // The lambda is generic because each field has its own type; the branches below are chosen at
    // compile time, one instantiation per field type.
    GanchosReflexao::ParaCada(t, [&](std::size_t i, auto &campo) {
        using C = std::remove_cvref_t<decltype(campo)>;
        // Table expression plus member name, for example "VizinhosCombate()" and "Jogo" give
        // "VizinhosCombate().Jogo", the form the two lists use.
        const QString nome = prefixo + QLatin1Char('.') + membros.at(int(i)).second;
        bool ligado = true;
        // For a std::function, set means that it holds a target; for a raw pointer, that it is not
        // null. Only these two kinds reach the classification after the chain.
        if constexpr (ProgramaEhFuncao<C>::value)
            ligado = bool(campo);
        else if constexpr (std::is_pointer_v<C>)
            ligado = campo != nullptr;
        else if constexpr (std::is_class_v<C> && std::is_aggregate_v<C>) {
            // A nested plain struct is a table of its own and is walked under the longer prefix.
            // Its declared type may be qualified while the index is keyed by bare name, so only
            // the text after the last colon is kept; without a colon lastIndexOf gives -1 and the
            // whole text stays.
            QString sub = membros.at(int(i)).first;
            sub = sub.mid(sub.lastIndexOf(QLatin1Char(':')) + 1);
            ProgramaConfere(nome, sub, campo, a);
            return;
        } else
            return;  // data, not a hook
        ProgramaClassifica(nome, ligado, a);
    });
}

// Runs `caminha` on the form held in `global`, made fresh for it (and removed after) when
// the program has none open.
template <class F, class C>
void ProgramaFresco(F *&global, C &&caminha)
{
    // Remembered before anything is made, so that a form the program already had open is walked as
    // it stands and left alive.
    const bool havia = global != nullptr;
    if (!havia)
        global = new F;
    caminha();
    if (!havia) {
        delete global;
        // The pointer must return to null, since the next walk takes any other value for an open
        // form and would use the deleted one.
        global = nullptr;
    }
}

// The hook names come from the source text of the first argument, so rewriting the expression at a
// call renames its hooks and the list keys must follow. The macro relies on a local named a, and
// the type is written without its namespace to match the index.
#define PROGRAMA_TABELA(expr, tipo) ProgramaConfere(QStringLiteral(#expr), QStringLiteral(#tipo), expr, a)

// Walks the program-wide tables first, then the tables that live inside forms, opening those forms
// when needed, and last the hooks that are single pointers. The caller must have run the start-up
// already; nothing is asserted here, so each test decides which findings matter to it.
ProgramaAchados ProgramaConfereTudo()
{
    ProgramaAchados a;
    // Hooks that are a setter and a getter, or a lone member, rather than a table's.
    const auto avulso = [&](const QString &nome, bool ligado) { ProgramaClassifica(nome, ligado, a); };
    // These walks must stay ahead of the form blocks below. Opening the tracker sets
    // VizinhosCombate().BtnINIClick, which is listed as unset at start-up; walked afterwards, it
    // would be reported as ready to come off the list.
    PROGRAMA_TABELA(Shell::Ligacoes(), TLigacoes);
    PROGRAMA_TABELA(Shell::Abridores(), TAbridores);
    PROGRAMA_TABELA(Shell::PonteAcoes(), TPonteAcoes);
    PROGRAMA_TABELA(Shell::FabricaDados(), TFabricaDados);
    PROGRAMA_TABELA(TFrmInter::Ganchos(), TGanchosHub);
    PROGRAMA_TABELA(VizinhosCampanha(), TVizinhosCampanha);
    PROGRAMA_TABELA(AbridoresJogadores(), TAbridoresJogadores);
    PROGRAMA_TABELA(ServidorCampanha(), TServidorCampanha);
    PROGRAMA_TABELA(ServidorItens(), TServidorItens);
    PROGRAMA_TABELA(ServidorOperacoes(), TServidorOperacoes);
    PROGRAMA_TABELA(RegrasCampanha(), TRegrasCampanha);
    PROGRAMA_TABELA(VizinhosFim(), TVizinhosFim);
    PROGRAMA_TABELA(VizinhosBestiario(), TVizinhosBestiario);
    PROGRAMA_TABELA(BuscaTokensUi::Vizinhos(), TVizinhosBusca);
    PROGRAMA_TABELA(MenuTokenVTT::Vizinhos(), TVizinhosMenu);
    PROGRAMA_TABELA(ConfigVTT::Vizinhos(), TVizinhosConfig);
    PROGRAMA_TABELA(BotoesVTT::Vizinhos(), TVizinhosBotoes);
    PROGRAMA_TABELA(EventosVTT::Vizinhos(), TVizinhosEventos);
    PROGRAMA_TABELA(EditorCriatura::VizinhosEditorCriatura(), TVizinhosEditorCriatura);
    PROGRAMA_TABELA(VizinhosCombate(), TVizinhosCombate);
    PROGRAMA_TABELA(FontesPessoas(), TFontesPessoas);
    PROGRAMA_TABELA(FontesNotas(), TFontesNotas);
    PROGRAMA_TABELA(FontesBloco(), TFontesBloco);
    PROGRAMA_TABELA(FontesSelecao(), TFontesSelecao);
    PROGRAMA_TABELA(ServicosCombate(), TServicosCombate);
    PROGRAMA_TABELA(FontesControle(), TFontesControle);
    PROGRAMA_TABELA(FontesMestre(), TFontesMestre);
    PROGRAMA_TABELA(FontesElenco(), TFontesElenco);
    PROGRAMA_TABELA(FontesEnvio(), TFontesEnvio);
    PROGRAMA_TABELA(Recepcao::VizinhosTeste(), TVizinhosTeste);
    PROGRAMA_TABELA(Recepcao::VizinhosDano(), TVizinhosDano);
    PROGRAMA_TABELA(Recepcao::VizinhosDesfechoJogador(), TVizinhosDesfechoJogador);
    PROGRAMA_TABELA(Recepcao::PassosDesfecho(), TPassosDesfecho);
    PROGRAMA_TABELA(ListasTipo(), TListasTipo);
    PROGRAMA_TABELA(ListasBase(), TListasBase);
    PROGRAMA_TABELA(PassosRolar(), TPassosRolar);
    PROGRAMA_TABELA(BotoesVizinhos(), TBotoesVizinhos);
    PROGRAMA_TABELA(VizinhosRolagem(), TVizinhosRolagem);
    PROGRAMA_TABELA(Envio::VizinhosEnvio(), TVizinhosEnvio);
    PROGRAMA_TABELA(Rolagem::FormMagias(), TFormMagias);
    PROGRAMA_TABELA(LigacoesAlvos(), TLigacoesAlvos);
    PROGRAMA_TABELA(LigacoesRegras(), TLigacoesRegras);
    PROGRAMA_TABELA(LigacoesBeneficio(), TLigacoesBeneficio);
    PROGRAMA_TABELA(Manobras::Servicos(), TServicosManobras);
    PROGRAMA_TABELA(TFrmCamPer::Ligacoes(), TLigacoesCamPer);
    PROGRAMA_TABELA(TFrmPersona::Ligacoes(), TLigacoesPersona);
    PROGRAMA_TABELA(TFrmNiveis::Ligacoes(), TLigacoesNiveis);
    PROGRAMA_TABELA(TFrmItens::Ligacoes(), TLigacoesItens);
    PROGRAMA_TABELA(Locais::Paginas(), TPaginasLocais);
    PROGRAMA_TABELA(TFrmMapa::Ganchos(), TGanchosMapa);
    PROGRAMA_TABELA(TFrmFichas::Ligacoes(), TLigacoesFichas);
    PROGRAMA_TABELA(TFrmMagias::Ligacoes(), TLigacoesMagias);
    PROGRAMA_TABELA(TFrmFormas::Ligacoes(), TLigacoesFormas);
    PROGRAMA_TABELA(TFrmAliados::Ligacoes(), TLigacoesAliados);
    // Walked before the sheet, the tracker and the character window open, since they fill NovoDia,
    // Morte and OrdenaGrid, which the list expects to be empty.
    PROGRAMA_TABELA(ServicoAcoes().vizinhos, TVizinhosAcoes);
    PROGRAMA_TABELA(TabuleiroUi::Fontes(), TFontesVTT);
    PROGRAMA_TABELA(MarcasVTT::Vizinhos(), TVizinhosMarcas);
    PROGRAMA_TABELA(AlcasVTT::Vizinhos(), TVizinhosAlcas);
    PROGRAMA_TABELA(LinhaEventosVTT::Vizinhos(), TVizinhosLinhaEventos);
    PROGRAMA_TABELA(TextosVTT::Vizinhos(), TVizinhosTextos);
    PROGRAMA_TABELA(TabuleiroPersonagem(), TTabuleiroPersonagem);
    PROGRAMA_TABELA(Rolagem::GradesOrigem(), TGradesOrigem);
    PROGRAMA_TABELA(Rolagem::SaidaFim(), TSaidaFim);
    PROGRAMA_TABELA(AcoesTipo(), TAcoesTipo);
    // The actions form fills its own tables when it is first created: walk a fresh one.
    {
        // Tells a form made by this walk from one already open; only the former is deleted at the
        // end of the block.
        const bool havia = AcoesUi::FrmAcoes != nullptr;
        if (Shell::PonteAcoes().Acoes)
            Shell::PonteAcoes().Acoes();
        // If the hook is unset or makes no form, the failure is recorded as a loose hook, so one
        // broken link does not crash the walk before the rest is checked.
        if (AcoesUi::FrmAcoes) {
            PROGRAMA_TABELA(AcoesUi::FrmAcoes->vizinhos, TVizinhosFrmAcoes);
            PROGRAMA_TABELA(AcoesUi::FrmAcoes->confirma, TVizinhosConfirma);
        } else
            a.soltos << QStringLiteral("Shell::PonteAcoes().Acoes (no actions form)");
        if (!havia) {
            delete AcoesUi::FrmAcoes;
            AcoesUi::FrmAcoes = nullptr;
        }
    }
    // The sheet and the tracker fill their own tables when they open: walk fresh ones, and
    // put back the program-wide hooks they set, so a second walk sees the start-up's alone.
    const TVizinhosCombate combateAntes = VizinhosCombate();
    // Both tables are copied whole, so putting them back also empties the hooks that were empty
    // before.
    const TVizinhosAcoes acoesAntes = ServicoAcoes().vizinhos;
    {
        const bool havia = FrmFichas != nullptr;
        // The factory is called only when no sheet is open. If it fails, the five sheet tables
        // cannot be reached and the missing sheet itself is reported.
        if (havia || FabricaPersonagem().Cria(PaginaPer::Ficha)) {
            PROGRAMA_TABELA(FrmFichas->Canal().Vizinhos(), TVizinhosCanalJogador);
            PROGRAMA_TABELA(FrmFichas->PontosVida().Servicos(), TServicosPV);
            PROGRAMA_TABELA(FrmFichas->Jogo().Vizinhos(), TVizinhosJogoJogador);
            PROGRAMA_TABELA(FrmFichas->Etapas().Servicos(), TServicosFicha);
            PROGRAMA_TABELA(FrmFichas->Quadro().Servicos(), TServicosPaginas);
            // The program's pollers: each form sets its own while it exists.
            avulso(QStringLiteral("Acoes::RetornosPrograma().ficha"), bool(Acoes::RetornosPrograma().ficha));
        } else
            a.soltos << QStringLiteral("FabricaPersonagem().Cria (no sheet)");
        if (!havia) {
            // Deleted by hand because the sheet came from the factory, not from ProgramaFresco,
            // which would have made it with a plain new.
            delete FrmFichas;
            FrmFichas = nullptr;
        }
    }
    ProgramaFresco(FrmINI, [&] {
        PROGRAMA_TABELA(FrmINI->turnos.vizinhos, TVizinhosTurno);
        PROGRAMA_TABELA(FrmINI->pv.vizinhos, TVizinhosPV);
        PROGRAMA_TABELA(FrmINI->jogo.vizinhos, TVizinhosJogo);
        // The channel may be absent. Its Buscar hook is then never seen, and being on the list it
        // is reported as a listed hook no table has.
        if (FrmINI->canal)
            PROGRAMA_TABELA(FrmINI->canal->Vizinhos(), TVizinhosCanalMestre);
        // Read inside the callback, while the tracker exists, as the poller is the form's own.
        avulso(QStringLiteral("Acoes::RetornosPrograma().rastreador"), bool(Acoes::RetornosPrograma().rastreador));
    });
    // The end-of-combat form, the bestiary, the damage form and the character window hold
    // tables of their own, filled as each is made: walk fresh ones.
    ProgramaFresco(FrmXP_PO, [&] {
        PROGRAMA_TABELA(FrmXP_PO->fontes, TFontesFim);
        PROGRAMA_TABELA(FrmXP_PO->servicosPremio, TServicosPremio);
        PROGRAMA_TABELA(FrmXP_PO->servicosLimpeza, TServicosLimpeza);
        // The names of single hooks are typed by hand, so they have to be kept in step with the
        // code they stand for.
        avulso(QStringLiteral("TFrmXP_PO::Espolios()"), bool(TFrmXP_PO::Espolios()));
        avulso(QStringLiteral("TPainelTesouros::AbreCustom()"), bool(TPainelTesouros::AbreCustom()));
    });
    ProgramaFresco(FrmXP_SEC, [&] {
        PROGRAMA_TABELA(FrmXP_SEC->fontes, TFontesSessao);
        PROGRAMA_TABELA(FrmXP_SEC->servicos, TServicosSessao);
    });
    ProgramaFresco(FrmMonstros, [&] {
        // The pane is made with these as the form first shows (it needs the rules database).
        Bestiario::TFontesPainel painel = FrmMonstros->FontesPainel();
        // The sources come back as a value, so they are held in a local for the walker's reference
        // parameter. The macro would name the table "painel"; the direct call gives it the
        // expression a reader can look up.
        ProgramaConfere(QStringLiteral("FrmMonstros->FontesPainel()"), QStringLiteral("TFontesPainel"), painel, a);
    });
    // The damage form takes Recepcao::VizinhosDano().decisao (walked above) each time it shows.
    {
        // A new window is made here even when one is open. The global pointer is saved and put
        // back around it, so whatever making and deleting the window does to the pointer does not
        // outlast the block.
        TFrmCamPer *antes = FrmCamPer;
        auto *janela = new TFrmCamPer;
        PROGRAMA_TABELA(janela->Etapas().Servicos(), TServicosEtapas);
        delete janela;
        FrmCamPer = antes;
    }
    // Has to come after the last form block, so that nothing set by the forms opened above remains
    // in the two shared tables.
    VizinhosCombate() = combateAntes;
    ServicoAcoes().vizinhos = acoesAntes;
    // From here on each hook is one pointer behind an accessor, with no struct to read a name
    // from, so set simply means not null.
    avulso(QStringLiteral("Descricoes::Abridor()"), Descricoes::Abridor() != nullptr);
    avulso(QStringLiteral("Descricoes::AbridorBestiario()"), Descricoes::AbridorBestiario() != nullptr);
    avulso(QStringLiteral("Descricoes::PersonagemLista()"), Descricoes::PersonagemLista() != nullptr);
    avulso(QStringLiteral("Canal::Sink()"), Canal::Sink() != nullptr);
    avulso(QStringLiteral("Uteis::DocumentStore()"), Uteis::DocumentStore() != nullptr);
    avulso(QStringLiteral("MortePersonagem::Acoes()"), MortePersonagem::Acoes() != nullptr);
    return a;
}

// Fails in four ways: a table that cannot be read, a hook left unset without a listed reason, a
// listed hook that is now set, and a listed name that matches nothing.
TEST(ProgramaTest, StartUpSetsEveryHookButTheWaitingOnes)
{
    // Twice, as an end-to-end suite starting several copies in one process would.
    for (int vez = 0; vez < 2; ++vez) {
        // Puts the pass number in each failure, which tells a hook missing from the first start
        // from one lost only when starting again.
        SCOPED_TRACE(vez);
        Sessao() = TSessao{};
        Programa::Ligar();
        Programa::Criar(QString());
        // The program is taken down before the checks; that is possible because the findings are
        // plain names with no link to the forms.
        const ProgramaAchados a = ProgramaConfereTudo();
        Programa::Destruir();

        EXPECT_TRUE(a.ilegiveis.isEmpty()) << "declare one member per statement so the test can name it:\n  "
                                           << a.ilegiveis.join(QStringLiteral("\n  ")).toStdString();
        EXPECT_TRUE(a.soltos.isEmpty()) << "hooks nothing in the start-up assigns:\n  "
                                        << a.soltos.join(QStringLiteral("\n  ")).toStdString();
        EXPECT_TRUE(a.prontos.isEmpty()) << "set now: take them off the waiting list:\n  "
                                         << a.prontos.join(QStringLiteral("\n  ")).toStdString();
        // The reverse check: when a hook is renamed or removed, its old entry would otherwise stay
        // on the list unnoticed, since nothing looks it up any more.
        QStringList fantasmas;
        for (const QString &k : ProgramaEsperando().keys() + ProgramaPadraoProprio().keys())
            if (!a.vistos.contains(k))
                fantasmas << k;
        EXPECT_TRUE(fantasmas.isEmpty()) << "listed hooks no table has:\n  "
                                         << fantasmas.join(QStringLiteral("\n  ")).toStdString();
    }
}

// The board's map parts are the real ones from the start-up, and so are the layer
// objects' handlers (presses, fog, walls, the text editor); the scene images and the
// apply of the map settings wait behind their stand-in.
TEST(ProgramaTest, TheBoardFormDrawsItsMapWithTheRealParts)
{
    // Only the hooks are wired here, without Programa::Criar; the board form comes from its own
    // accessor and has its own teardown at the end.
    Sessao() = TSessao{};
    Programa::Ligar();
    TFrmVTT *f = TabuleiroUi::Formulario();
    ASSERT_NE(f, nullptr);
    EXPECT_NE(dynamic_cast<TPecasMapa *>(&f->Pecas()), nullptr);
    EXPECT_NE(dynamic_cast<AlcasVTT::TObjetosVTT *>(&MapaVTT::Objetos()), nullptr);
    // A player's sheet button brings his sheet form forward.
    ASSERT_TRUE(TextosVTT::Vizinhos().Ficha);
    const bool havia = FrmFichas != nullptr;
    // The sheet sets its own hook as it opens: the tests after this one start without it.
    const auto novoDia = ServicoAcoes().vizinhos.NovoDia;
    if (FrmFichas || FabricaPersonagem().Cria(PaginaPer::Ficha)) {
        // Hidden first, so that the sheet being visible afterwards can only come from the hook.
        FrmFichas->hide();
        TextosVTT::Vizinhos().Ficha();
        EXPECT_TRUE(FrmFichas->isVisible());
        if (!havia) {
            delete FrmFichas;
            FrmFichas = nullptr;
        }
    }
    // Restored after the sheet is gone, and also when no sheet could be made, where it changes
    // nothing.
    ServicoAcoes().vizinhos.NovoDia = novoDia;
    // A press on an event's area picks its row through the events grid's handler.
    ASSERT_TRUE(AlcasVTT::Vizinhos().SelecionaLinha);
    TEstadoQuadro &q = EstadoQuadro();
    // Starts from a cleared grid with two added rows and a selection of -1, so the 1 expected
    // below can only have been set by the handler.
    q.GridEventos.Limpa();
    q.GridEventos.Adiciona();
    q.GridEventos.Adiciona();
    q.vLinha = -1;
    AlcasVTT::Vizinhos().SelecionaLinha(1, 1);
    EXPECT_EQ(q.vLinha, 1);
    // The board state is shared by the whole process, so the rows and the selection are cleared
    // for the tests that follow.
    q.GridEventos.Limpa();
    q.vLinha = -1;
    TabuleiroUi::Destruir();
    Programa::Destruir();
}

// The program itself starts with the first window alone and makes the other forms once it
// has painted: by then every hook is set as well.
TEST(ProgramaTest, TheProgramsOwnStartSetsEveryHookOnceTheFirstWindowHasPainted)
{
    Sessao() = TSessao{};
    Programa::Ligar();
    // Replaced after Ligar, which wires the table, and before the first window is made, so the
    // window finds the program offline from the beginning.
    Shell::Ligacoes().IsOnline = [] { return false; };
    Programa::CriarPrimeiraJanela(QString());
    // Shows that the other forms are really put off: at this point the dice form must not exist
    // yet.
    EXPECT_FALSE(FrmRolagens);
    FrmLogin->show();
    // The remaining forms appear only once the shown window has painted, so the test waits, up to
    // 10000 ms, for four of them before it walks any table.
    ESPERA_QUE(FrmRolagens && FrmTeste && FrmDano && FrmInter, 10000);
    // IsOnline counts as set here because of the test's own lambda; the test that runs the plain
    // start-up is the one that checks its wiring.
    const ProgramaAchados a = ProgramaConfereTudo();
    Programa::Destruir();
    // Wires the hooks once more, so the offline answer put in above does not stay in the shared
    // table for later tests.
    Programa::Ligar();
    // Unreadable tables and stale list entries do not depend on how the program was started, so
    // they are left to the first test.
    EXPECT_TRUE(a.soltos.isEmpty()) << "hooks nothing in the start-up assigns:\n  "
                                    << a.soltos.join(QStringLiteral("\n  ")).toStdString();
    EXPECT_TRUE(a.prontos.isEmpty()) << a.prontos.join(QStringLiteral("\n  ")).toStdString();
}

}
