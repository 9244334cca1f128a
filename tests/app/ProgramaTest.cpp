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
    static const QMap<QString, QString> m = {
    };
    return m;
}

// Hooks whose unset state is the program's own behaviour: a seam where tests replace the
// default, or a hook its own form fills when it opens.
const QMap<QString, QString> &ProgramaPadraoProprio()
{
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

QString ProgramaSemComentarios(QString t)
{
    static const QRegularExpression linha(QStringLiteral("//[^\n]*"));
    static const QRegularExpression bloco(QStringLiteral("/\\*.*?\\*/"),
                                          QRegularExpression::DotMatchesEverythingOption);
    return t.remove(bloco).remove(linha);
}

ProgramaMembros ProgramaLeMembros(const QString &corpo)
{
    ProgramaMembros membros;
    QString atual;
    int fundo = 0;
    for (const QChar c : corpo) {
        if (c == QLatin1Char('{') || c == QLatin1Char('(') || c == QLatin1Char('<'))
            ++fundo;
        else if (c == QLatin1Char('}') || c == QLatin1Char(')') || c == QLatin1Char('>'))
            --fundo;
        if (c == QLatin1Char(';') && fundo == 0) {
            QString s = atual.simplified();
            atual.clear();
            static const QRegularExpression rotulo(QStringLiteral("^(public|private|protected)\\s*:\\s*"));
            s.remove(rotulo);
            if (s.isEmpty() || s.startsWith(QLatin1String("static ")) || s.startsWith(QLatin1String("using ")) ||
                s.startsWith(QLatin1String("friend ")) || s.startsWith(QLatin1String("virtual ")))
                continue;
            // Drop a default value: "= ..." or a braced initialiser at the end.
            int nivel = 0;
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
            if (s.endsWith(QLatin1Char('}')))
                s.truncate(s.lastIndexOf(QLatin1Char('{')));
            s = s.trimmed();
            if (s.endsWith(QLatin1Char(')')) || s.endsWith(QLatin1String("const")) || s.endsWith(QLatin1String("override")))
                continue;  // a member function
            static const QRegularExpression nome(QStringLiteral("([A-Za-z_]\\w*)$"));
            const auto m = nome.match(s);
            if (!m.hasMatch())
                continue;
            membros.append({s.left(m.capturedStart()).trimmed(), m.captured(1)});
            continue;
        }
        atual.append(c);
    }
    return membros;
}

const QHash<QString, ProgramaMembros> &ProgramaStructs()
{
    static const QHash<QString, ProgramaMembros> tudo = [] {
        QHash<QString, ProgramaMembros> h;
        static const QRegularExpression inicio(QStringLiteral("\\bstruct\\s+(T\\w+)\\s*(?::[^{;]*)?\\{"));
        QDirIterator it(QStringLiteral(TAVRO_SOURCE_DIR "/src"), {QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QString texto = ProgramaSemComentarios(QString::fromUtf8(f.readAll()));
            for (auto m = inicio.globalMatch(texto); m.hasNext();) {
                const auto achado = m.next();
                int fundo = 1, i = achado.capturedEnd();
                const int de = i;
                while (i < texto.size() && fundo > 0) {
                    if (texto.at(i) == QLatin1Char('{'))
                        ++fundo;
                    else if (texto.at(i) == QLatin1Char('}'))
                        --fundo;
                    ++i;
                }
                h.insert(achado.captured(1), ProgramaLeMembros(texto.mid(de, i - de - 1)));
            }
        }
        return h;
    }();
    return tudo;
}

template <class T>
struct ProgramaEhFuncao : std::false_type {};
template <class R, class... A>
struct ProgramaEhFuncao<std::function<R(A...)>> : std::true_type {};

struct ProgramaAchados {
    QStringList soltos;     // unset and on no list
    QStringList esperando;  // unset, on a list
    QStringList prontos;    // on a list but set
    QStringList ilegiveis;  // tables whose declaration the walker could not match
    QSet<QString> vistos;
};

// One hook seen: set or not, and whether a list expects it unset.
void ProgramaClassifica(const QString &nome, bool ligado, ProgramaAchados &a)
{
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
    static_assert(std::is_aggregate_v<T>, "a hook table is a plain struct");
    const ProgramaMembros membros = ProgramaStructs().value(tipo);
    constexpr std::size_t n = GanchosReflexao::Campos<T>();
    if (std::size_t(membros.size()) != n) {
        a.ilegiveis << QStringLiteral("%1 (%2: %3 members declared, %4 found)")
                           .arg(prefixo, tipo)
                           .arg(membros.size())
                           .arg(n);
        return;
    }
    GanchosReflexao::ParaCada(t, [&](std::size_t i, auto &campo) {
        using C = std::remove_cvref_t<decltype(campo)>;
        const QString nome = prefixo + QLatin1Char('.') + membros.at(int(i)).second;
        bool ligado = true;
        if constexpr (ProgramaEhFuncao<C>::value)
            ligado = bool(campo);
        else if constexpr (std::is_pointer_v<C>)
            ligado = campo != nullptr;
        else if constexpr (std::is_class_v<C> && std::is_aggregate_v<C>) {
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
    const bool havia = global != nullptr;
    if (!havia)
        global = new F;
    caminha();
    if (!havia) {
        delete global;
        global = nullptr;
    }
}

#define PROGRAMA_TABELA(expr, tipo) ProgramaConfere(QStringLiteral(#expr), QStringLiteral(#tipo), expr, a)

ProgramaAchados ProgramaConfereTudo()
{
    ProgramaAchados a;
    // Hooks that are a setter and a getter, or a lone member, rather than a table's.
    const auto avulso = [&](const QString &nome, bool ligado) { ProgramaClassifica(nome, ligado, a); };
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
        const bool havia = AcoesUi::FrmAcoes != nullptr;
        if (Shell::PonteAcoes().Acoes)
            Shell::PonteAcoes().Acoes();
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
    const TVizinhosAcoes acoesAntes = ServicoAcoes().vizinhos;
    {
        const bool havia = FrmFichas != nullptr;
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
            delete FrmFichas;
            FrmFichas = nullptr;
        }
    }
    ProgramaFresco(FrmINI, [&] {
        PROGRAMA_TABELA(FrmINI->turnos.vizinhos, TVizinhosTurno);
        PROGRAMA_TABELA(FrmINI->pv.vizinhos, TVizinhosPV);
        PROGRAMA_TABELA(FrmINI->jogo.vizinhos, TVizinhosJogo);
        if (FrmINI->canal)
            PROGRAMA_TABELA(FrmINI->canal->Vizinhos(), TVizinhosCanalMestre);
        avulso(QStringLiteral("Acoes::RetornosPrograma().rastreador"), bool(Acoes::RetornosPrograma().rastreador));
    });
    // The end-of-combat form, the bestiary, the damage form and the character window hold
    // tables of their own, filled as each is made: walk fresh ones.
    ProgramaFresco(FrmXP_PO, [&] {
        PROGRAMA_TABELA(FrmXP_PO->fontes, TFontesFim);
        PROGRAMA_TABELA(FrmXP_PO->servicosPremio, TServicosPremio);
        PROGRAMA_TABELA(FrmXP_PO->servicosLimpeza, TServicosLimpeza);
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
        ProgramaConfere(QStringLiteral("FrmMonstros->FontesPainel()"), QStringLiteral("TFontesPainel"), painel, a);
    });
    // The damage form takes Recepcao::VizinhosDano().decisao (walked above) each time it shows.
    {
        TFrmCamPer *antes = FrmCamPer;
        auto *janela = new TFrmCamPer;
        PROGRAMA_TABELA(janela->Etapas().Servicos(), TServicosEtapas);
        delete janela;
        FrmCamPer = antes;
    }
    VizinhosCombate() = combateAntes;
    ServicoAcoes().vizinhos = acoesAntes;
    avulso(QStringLiteral("Descricoes::Abridor()"), Descricoes::Abridor() != nullptr);
    avulso(QStringLiteral("Descricoes::AbridorBestiario()"), Descricoes::AbridorBestiario() != nullptr);
    avulso(QStringLiteral("Descricoes::PersonagemLista()"), Descricoes::PersonagemLista() != nullptr);
    avulso(QStringLiteral("Canal::Sink()"), Canal::Sink() != nullptr);
    avulso(QStringLiteral("Uteis::DocumentStore()"), Uteis::DocumentStore() != nullptr);
    avulso(QStringLiteral("MortePersonagem::Acoes()"), MortePersonagem::Acoes() != nullptr);
    return a;
}

TEST(ProgramaTest, StartUpSetsEveryHookButTheWaitingOnes)
{
    // Twice, as an end-to-end suite starting several copies in one process would.
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        Sessao() = TSessao{};
        Programa::Ligar();
        Programa::Criar(QString());
        const ProgramaAchados a = ProgramaConfereTudo();
        Programa::Destruir();

        EXPECT_TRUE(a.ilegiveis.isEmpty()) << "declare one member per statement so the test can name it:\n  "
                                           << a.ilegiveis.join(QStringLiteral("\n  ")).toStdString();
        EXPECT_TRUE(a.soltos.isEmpty()) << "hooks nothing in the start-up assigns:\n  "
                                        << a.soltos.join(QStringLiteral("\n  ")).toStdString();
        EXPECT_TRUE(a.prontos.isEmpty()) << "set now: take them off the waiting list:\n  "
                                         << a.prontos.join(QStringLiteral("\n  ")).toStdString();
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
        FrmFichas->hide();
        TextosVTT::Vizinhos().Ficha();
        EXPECT_TRUE(FrmFichas->isVisible());
        if (!havia) {
            delete FrmFichas;
            FrmFichas = nullptr;
        }
    }
    ServicoAcoes().vizinhos.NovoDia = novoDia;
    // A press on an event's area picks its row through the events grid's handler.
    ASSERT_TRUE(AlcasVTT::Vizinhos().SelecionaLinha);
    TEstadoQuadro &q = EstadoQuadro();
    q.GridEventos.Limpa();
    q.GridEventos.Adiciona();
    q.GridEventos.Adiciona();
    q.vLinha = -1;
    AlcasVTT::Vizinhos().SelecionaLinha(1, 1);
    EXPECT_EQ(q.vLinha, 1);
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
    Shell::Ligacoes().IsOnline = [] { return false; };
    Programa::CriarPrimeiraJanela(QString());
    EXPECT_FALSE(FrmRolagens);
    FrmLogin->show();
    ESPERA_QUE(FrmRolagens && FrmTeste && FrmDano && FrmInter, 10000);
    const ProgramaAchados a = ProgramaConfereTudo();
    Programa::Destruir();
    Programa::Ligar();
    EXPECT_TRUE(a.soltos.isEmpty()) << "hooks nothing in the start-up assigns:\n  "
                                    << a.soltos.join(QStringLiteral("\n  ")).toStdString();
    EXPECT_TRUE(a.prontos.isEmpty()) << a.prontos.join(QStringLiteral("\n  ")).toStdString();
}

}

namespace {

// The campaign form's ban search and item adding, the sheet's and the tracker's dice
// requests, each through the hook the start-up set into the landed form.
class ProgramaLigadoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Sessao() = TSessao{};
        Programa::Ligar();
        Programa::Criar(QString());
        // Forms show without a modal loop, so the test goes on while they are open.
        Sessao().vPlataforma = QStringLiteral("Linux");
    }
    void TearDown() override
    {
        if (FrmDescricao)
            delete FrmDescricao;
        Programa::Destruir();
        Sessao() = TSessao{};
    }
};

TEST_F(ProgramaLigadoTest, TheCampaignFormsPicksReachTheRulesBrowser)
{
    QStringList recebidos;
    VizinhosCampanha().EscolherBanido("Magia", [&](const QString &id, const QString &nome) { recebidos << id + '=' + nome; });
    ASSERT_TRUE(FrmDescricao);
    EXPECT_EQ(FrmDescricao->vPedido.CampaignBanKind, "Magia");
    EXPECT_EQ(FrmDescricao->vPedido.PickKind, "Magia");
    EXPECT_EQ(FrmDescricao->vPedido.PickTargetForm(), "FrmCampanha");
    ASSERT_TRUE(FrmDescricao->vPedido.destino.campanha);
    FrmDescricao->vPedido.destino.campanha->Banir("33", "Magia", "Luz");
    EXPECT_EQ(recebidos, QStringList{"33=Luz"});

    bool customizar = false;
    int escolhas = 0;
    VizinhosCampanha().EscolherItem([&](bool c) {
        ++escolhas;
        customizar = c;
    });
    ASSERT_TRUE(FrmDescricao);
    EXPECT_EQ(FrmDescricao->vPedido.PickKind, "Itens");
    EXPECT_TRUE(FrmDescricao->vPedido.CampaignBanKind.isEmpty());
    // What the item filter lets through is read back from the real browser in
    // ProgramaServidor.TheCampaignFormsBrowserPicksAndPlayersSheetGoThroughTheRealForms.
    ASSERT_TRUE(FrmDescricao->vPedido.destino.campanha);
    FrmDescricao->vPedido.destino.campanha->IniciarCustom();
    EXPECT_TRUE(customizar);
    FrmDescricao->vPedido.destino.campanha->AddItem();
    EXPECT_FALSE(customizar);
    EXPECT_EQ(escolhas, 2);
    // The earlier ban request answers nobody any more.
    FrmDescricao->vPedido.destino.campanha->Banir("34", "Magia", "Trevas");
    EXPECT_EQ(recebidos.size(), 1);
}

// The campaign's "Customizar" and the items form's open the one pricing form, whose
// "Concluir" answers the form that asked.
TEST_F(ProgramaLigadoTest, CustomisingOpensThePricingForm)
{
    ASSERT_TRUE(VizinhosCampanha().Customizar);
    ASSERT_TRUE(TFrmItens::Ligacoes().AbreCustom);
    // Every tab but the breakdown prices with its calculator.
    for (int aba : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12})
        EXPECT_TRUE(TFrmCustom::Calculadoras()[aba]) << aba;
    EXPECT_FALSE(TFrmCustom::Calculadoras()[11]);
    TItemEntregue &h = Sessao().vItem;
    h = TItemEntregue{};
    h.vCstOrigem = QStringLiteral("Campanha");
    h.vCstItem = QStringLiteral("Escudo Pesado de Aço");
    h.vCstClassif = QStringLiteral("Escudo");
    h.vCstValor = 20;
    h.vModoItem = QStringLiteral("Insert");
    int confirmados = 0;
    VizinhosCampanha().Customizar([&] { ++confirmados; });
    ASSERT_TRUE(FrmCustom);
    EXPECT_TRUE(FrmCustom->isVisible());
    EXPECT_EQ(FrmCustom->Aba(), 3);
    FrmCustom->BtnConfirma->click();
    EXPECT_EQ(confirmados, 1);
    EXPECT_TRUE(Sessao().vItem.vCstConfirmado);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(FrmCustom);
}

// A trade with a shop reaches the items form and the spells page the start-up set: with
// no items form open there is no sale waiting and nothing to refresh.
TEST_F(ProgramaLigadoTest, TheShopsTradesReachTheItemsFormAndTheSpellsPage)
{
    const auto &v = TFrmLocais::VizinhosTroca();
    ASSERT_TRUE(v.VendaPendente);
    ASSERT_TRUE(v.VendaFeita);
    ASSERT_TRUE(v.CompraFeita);
    ASSERT_TRUE(v.AbreConjuracao);
    ASSERT_TRUE(v.catalogo);
    ASSERT_FALSE(FrmItens);
    EXPECT_FALSE(v.VendaPendente().has_value());
    Sessao().FormReady = false;
    v.VendaFeita(QStringLiteral("65"));
    EXPECT_TRUE(Sessao().FormReady) << "the items form is the user's again after the sale";
    v.CompraFeita(TrocaLoja::TCompra{});
}

// The tracker's end button opens the end-of-combat form, whose skip shows the treasure
// stage the start-up set, with its loot list in place of the old notice.
TEST_F(ProgramaLigadoTest, SkippingTheExperienceShowsTheLootList)
{
    ASSERT_TRUE(VizinhosCombate().XP_PO);
    VizinhosCombate().XP_PO();
    ASSERT_TRUE(FrmXP_PO);
    FrmXP_PO->BtnSemXPClick();
    TPainelTesouros *p = PainelTesouros::De(*FrmXP_PO);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->GridItens->isVisible());
    EXPECT_EQ(p->GridItens->columnCount(), Espolios::NColunas);
    // A customisable template picked for the loot opens the real pricing form for it.
    TItemEntregue &h = Sessao().vItem;
    h = TItemEntregue{};
    h.vCstItem = QStringLiteral("Poção*");
    h.vCstIdItem = QStringLiteral("74");
    h.vCstClassif = QStringLiteral("Poção Mágica");
    h.vModoItem = QStringLiteral("Insert");
    p->IniciarCustom();
    p->TCustomTimer();
    ASSERT_TRUE(FrmCustom);
    EXPECT_EQ(FrmCustom->Aba(), 8);
    EXPECT_EQ(Sessao().vItem.vCstOrigem, "XP_PO");
    FrmCustom->BtnCancel->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(FrmCustom);
    delete FrmXP_PO;
}

// The hub's calendar button and the campaign form's open the one calendar: the user's own
// and the group's, each with its title.
TEST_F(ProgramaLigadoTest, TheHubAndTheCampaignFormOpenTheCalendar)
{
    ASSERT_TRUE(Shell::Abridores().Agenda);
    ASSERT_TRUE(VizinhosCampanha().Agenda);
    Sessao().vID_CMP = QStringLiteral("7");
    Shell::Abridores().Agenda(QStringLiteral("Agenda Compartilhada"));
    ASSERT_TRUE(FrmAgenda);
    EXPECT_TRUE(FrmAgenda->isVisible());
    EXPECT_FALSE(FrmAgenda->Grupo());
    EXPECT_EQ(FrmAgenda->LbAgenda->text(), "Agenda Compartilhada");
    EXPECT_EQ(FrmAgenda->idCampanha, "");
    // The program's campaign stays for the other forms.
    EXPECT_EQ(Sessao().vID_CMP, "7");
    VizinhosCampanha().Agenda(QStringLiteral("Agenda do Grupo"));
    ASSERT_TRUE(FrmAgenda);
    EXPECT_TRUE(FrmAgenda->Grupo());
    EXPECT_EQ(FrmAgenda->LbAgenda->text(), "Agenda do Grupo");
    EXPECT_EQ(FrmAgenda->idCampanha, "7");
    delete FrmAgenda;
    FrmAgenda = nullptr;
}

// The tracker's session-close button opens the session's experience form through the
// start-up's hook, with the campaign's split read into it.
TEST_F(ProgramaLigadoTest, TheSessionCloseButtonOpensTheSessionExperienceForm)
{
    ASSERT_TRUE(VizinhosCombate().XP_SEC);
    Uteis::CreateStores();
    Uteis::MemIniOp(Uteis::Doc::Conf, "G", "Config", "DistibXP", "3");
    VizinhosCombate().XP_SEC();
    ASSERT_TRUE(FrmXP_SEC);
    EXPECT_TRUE(FrmXP_SEC->isVisible());
    EXPECT_EQ(FrmXP_SEC->LbComb->text(), "Combate 70%");
    EXPECT_TRUE(Sessao().FormReady);
    FrmXP_SEC->BtnCloseClick();
    EXPECT_FALSE(FrmXP_SEC);
    Uteis::Store(Uteis::Doc::Conf).limpa();
}

// The tracker's spells button, a spell action of the actions service, the dice form's
// hand-over and the character window's factory all show the one spells page.
TEST_F(ProgramaLigadoTest, EveryOpenerOfTheSpellsPageShowsIt)
{
    ASSERT_TRUE(VizinhosCombate().Magias);
    ASSERT_TRUE(ServicoAcoes().vizinhos.AbreMagias);
    ASSERT_TRUE(Rolagem::FormMagias().abrir);
    const struct {
        const char *nome;
        std::function<void()> abrir;
        const char *chamador;
    } casos[] = {
        {"tracker", [] { VizinhosCombate().Magias(QStringLiteral("x"), QStringLiteral("9"), QStringLiteral("14")); }, "FrmINI"},
        {"actions", [] { ServicoAcoes().vizinhos.AbreMagias(); }, "FrmFichas"},
        {"dice", [] { Rolagem::FormMagias().abrir(QStringLiteral("MAG")); }, "FrmFichas"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        Sessao().CallingFormName = QLatin1String(c.chamador);
        if (FrmMagias)
            FrmMagias->hide();
        c.abrir();
        ASSERT_TRUE(FrmMagias);
        EXPECT_TRUE(FrmMagias->isVisible());
        EXPECT_TRUE(Sessao().CallingFormName.contains(QLatin1String(c.chamador)));
        FrmMagias->TShowTimer();
        EXPECT_TRUE(Sessao().FormReady);
    }
    // The tracker's scores reached the page's fields (read once the program is built).
    Sessao().Crinado = false;
    Sessao().CallingFormName = QStringLiteral("FrmINI");
    VizinhosCombate().Magias(QStringLiteral("x"), QStringLiteral("9"), QStringLiteral("14"));
    FrmMagias->TShowTimer();
    FrmMagias->EdtIntChange();
    EXPECT_EQ(FrmMagias->modInt, 4);
    EXPECT_EQ(FrmMagias->modSab, -1);
    FrmMagias->hide();
    EXPECT_FALSE(Sessao().CallingFormName.contains(QLatin1String("FrmMagias")));
    TFabricaPersonagem &f = FabricaPersonagem();
    EXPECT_TRUE(f.Existe(PaginaPer::Magias));
    EXPECT_EQ(f.Formulario(PaginaPer::Magias), static_cast<QWidget *>(FrmMagias));
    delete FrmMagias;
    EXPECT_FALSE(f.Existe(PaginaPer::Magias));
    EXPECT_TRUE(f.Cria(PaginaPer::Magias));
    EXPECT_TRUE(qobject_cast<QWidget *>(f.Formulario(PaginaPer::Magias)));
    delete FrmMagias;
}

// The shape's stat block as the dice and actions forms read it: two attacks, and how
// often the actions form asked for a rebuild.
class TMontaFormaPrograma : public IMontaForma {
public:
    QStringList pedidos;
    void MontaMON(TPaginaLeitura *, const TPedidoForma &p) override { pedidos << p.entrada; }
    int ModConForma() const override { return 3; }
    QStringList Ataques() const override { return {QStringLiteral("Mordida"), QStringLiteral("Garra")}; }
    // A black bear's bite and claws: +2 (1d6+2) and +7 (1d4+4).
    QList<QStringList> TabelaAtaques() const override
    {
        return {{"", "Mordida", "1", "d6", "2", "20", "2", "2", "2", ""},
                {"", "Garra", "1", "d4", "2", "20", "1", "7", "4", ""}};
    }
    bool SimilaresMagia() const override { return false; }
    QString Resumo() const override { return QStringLiteral("<CRIA>Lobo</CRIA>"); }
    QString Tamanho() const override { return QStringLiteral("Médio"); }
};

// The actions form's shapes view, the dice form's return button and the character
// window's factory show the one shapes page; the actions form's rebuild reaches its
// stat block and the dice form opened from it acts as the shape.
TEST_F(ProgramaLigadoTest, EveryOpenerOfTheShapesPageShowsIt)
{
    ASSERT_TRUE(ServicoAcoes().vizinhos.AbreFormas && ServicoAcoes().vizinhos.RefazForma && BotoesVizinhos().mostraFormas);
    const struct {
        const char *nome;
        std::function<void()> abrir;
    } casos[] = {
        {"actions", [] { ServicoAcoes().vizinhos.AbreFormas(); }},
        {"dice", [] { BotoesVizinhos().mostraFormas(); }},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        if (FrmFormas)
            FrmFormas->hide();
        c.abrir();
        ASSERT_TRUE(FrmFormas);
        EXPECT_TRUE(FrmFormas->isVisible());
        FrmFormas->TShowTimer();
        EXPECT_TRUE(Sessao().FormReady);
        EXPECT_EQ(Sessao().OrgPDJ, QStringLiteral("Forma"));
    }
    TFabricaPersonagem &f = FabricaPersonagem();
    EXPECT_EQ(f.Formulario(PaginaPer::Formas), static_cast<QWidget *>(FrmFormas));

    TMontaFormaPrograma monta;
    TFrmFormas::Montador() = &monta;
    {
        const QSignalBlocker a(FrmFormas->CmbLstFRM);
        const QSignalBlocker b(FrmFormas->CmbFRM);
        FrmFormas->CmbLstFRM->addItem(QStringLiteral("Forma Selvagem"));
        FrmFormas->CmbLstFRM->setCurrentIndex(0);
        FrmFormas->CmbFRM->addItem(QStringLiteral("Lobo"));
        FrmFormas->CmbFRM->setCurrentIndex(0);
    }
    ASSERT_TRUE(Shell::PonteAcoes().Acoes);
    Shell::PonteAcoes().Acoes();
    ASSERT_TRUE(AcoesUi::FrmAcoes && AcoesUi::FrmAcoes->vizinhos.RefazForma);
    // The actions form raised the building flag while it was made; it lowers it when shown.
    Sessao().Crinado = false;
    QStringList talento(ColTalento::Colunas);
    talento[ColTalento::Id] = QStringLiteral("81");
    EstadoPersonagem().talentos = {QStringList(ColTalento::Colunas), talento};
    AcoesUi::FrmAcoes->vizinhos.RefazForma();
    EXPECT_EQ(monta.pedidos, QStringList{QStringLiteral("Lobo")});
    // While the shape acts, the acting creature's lists are the shape's.
    Sessao().OrgPDJ = QStringLiteral("Forma");
    EXPECT_EQ(ListasTipo().resumoCriatura(), QStringLiteral("<CRIA>Lobo</CRIA>"));
    EXPECT_EQ(ListasBase().talentosCriatura(), QStringLiteral("81"));
    EXPECT_EQ(ListasTipo().criatura().tamanho, QStringLiteral("Médio"));
    // The shape keeps the character's ranks in skill 2 for the defence actions.
    QStringList acrobacia(ColPericia::PrimeiroNivel);
    acrobacia[ColPericia::Id] = QStringLiteral("2");
    acrobacia[ColPericia::Graduacoes] = QStringLiteral("6");
    EstadoPersonagem().pericias = {acrobacia};
    ASSERT_TRUE(AcoesUi::FrmAcoes->confirma.Pericia2Criatura);
    EXPECT_EQ(AcoesUi::FrmAcoes->confirma.Pericia2Criatura(), 6);
    EstadoPersonagem().pericias.clear();
    Sessao().OrgPDJ = QStringLiteral("Ficha");
    EXPECT_NE(ListasTipo().resumoCriatura(), QStringLiteral("<CRIA>Lobo</CRIA>"));
    EXPECT_NE(ListasBase().talentosCriatura(), QStringLiteral("81"));
    EstadoPersonagem().talentos.clear();

    ASSERT_TRUE(FrmRolagens);
    EXPECT_TRUE(VizinhosRolagem().formas.existe());
    FrmFormas->BtnRolaClick();
    EXPECT_TRUE(FrmRolagens->isVisible());
    EXPECT_EQ(Sessao().OrgPDJ, QStringLiteral("Forma"));
    QStringList tipos;
    ESPERA_QUE([&] {
            tipos.clear();
            for (int i = 0; i < FrmRolagens->CmbRola->count(); ++i)
                tipos << FrmRolagens->CmbRola->itemText(i);
            return tipos.join(',').contains(QStringLiteral("Garra"));
        }(), 5000);
    EXPECT_TRUE(tipos.join(',').contains(QStringLiteral("Mordida"))) << tipos.join(", ").toStdString();
    // The claws roll with the shape's own numbers.
    ASSERT_TRUE(ListasTipo().ataquesCriatura);
    EXPECT_EQ(ListasTipo().ataquesCriatura().value(1).value(7), QStringLiteral("7"));
    const int garra = FrmRolagens->CmbRola->findText(QStringLiteral("001_Garra"));
    ASSERT_GE(garra, 0) << tipos.join(", ").toStdString();
    ESPERA_QUE(FrmRolagens->PAguarde->isHidden(), 5000);
    FrmRolagens->CmbRola->setCurrentIndex(garra);
    ESPERA_QUE(FrmRolagens->Dados[Rolagem::Dado::D20].sd->text() == QStringLiteral("7"), 5000);
    EXPECT_EQ(FrmRolagens->Dados[Rolagem::Dado::D4].qd->text(), QStringLiteral("1"));
    EXPECT_EQ(FrmRolagens->Dados[Rolagem::Dado::D4].sd->text(), QStringLiteral("4"));
    FrmRolagens->hide();
    TFrmFormas::Montador() = nullptr;
    delete FrmFormas;
    EXPECT_FALSE(f.Existe(PaginaPer::Formas));
}

// A worn shape's hit points through the start-up's wiring: a confirmed blow through the
// damage form's hook, the turn start and the master's value through the sheet's dispatcher
// and the dice form's reply all reach the shapes page, never the "não disponível" alert.
TEST_F(ProgramaLigadoTest, TheShapesHitPointsAreReachedThroughTheStartUpsWiring)
{
    TMontaFormaPrograma monta;
    TFrmFormas::Montador() = &monta;
    TLigacoesFormas &l = TFrmFormas::Ligacoes();
    const TLigacoesFormas antes = l;
    // No server here: the writes are counted.
    QStringList gravados;
    l.GravaPV = [&gravados](int pv) {
        gravados << QString::number(pv);
        return true;
    };
    l.GravaFicha = [] { return true; };
    Sessao().vID_PER = QStringLiteral("7");
    PersonagemRegras().nivel = 2;
    PersonagemRegras().modificadores = {0, 0, 1, 0, 0, 0};
    EstadoBeneficios().pv = TPontosVida{20, 20, 0, 0, 0, 0, 0};
    Uteis::CreateStores();
    Uteis::MemIniOp(Uteis::Doc::Ficha, "G", "Forma", "Ativa", "True");

    ASSERT_TRUE(Recepcao::VizinhosDano().decisao.formaPV);
    Recepcao::VizinhosDano().decisao.formaPV(6);
    ASSERT_TRUE(FrmFormas);
    // The box was never built: the character's 20 stand for it; the maximum 20 - 2 + 6.
    EXPECT_EQ(FrmFormas->EdtPV->text(), QStringLiteral("14/24"));
    EXPECT_EQ(gravados, QStringList{QStringLiteral("14")});
    ASSERT_TRUE(Envio::VizinhosEnvio().pvForma);
    EXPECT_EQ(Envio::VizinhosEnvio().pvForma(), QStringLiteral("14/24"));
    // The damage form's answer to the master carries the shape's box.
    ASSERT_TRUE(Recepcao::VizinhosDano().pvTexto);
    EXPECT_EQ(Recepcao::VizinhosDano().pvTexto(QStringLiteral("Forma")), QStringLiteral("14/24"));

    if (FrmFichas || FabricaPersonagem().Cria(PaginaPer::Ficha)) {
        const TVizinhosCanalJogador &v = FrmFichas->Canal().Vizinhos();
        ASSERT_TRUE(v.PVForma && v.SetaPVForma);
        v.PVForma(QStringLiteral("9/24"));
        EXPECT_EQ(FrmFormas->EdtPV->text(), QStringLiteral("9/24"));
        v.SetaPVForma();
        EXPECT_EQ(gravados.last(), QStringLiteral("9")) << "the turn start reads the master's value";
        delete FrmFichas;
        FrmFichas = nullptr;
    }
    l = antes;
    TFrmFormas::Montador() = nullptr;
    delete FrmFormas;
    Uteis::Store(Uteis::Doc::Ficha).limpa();
    EstadoBeneficios() = TEstadoBeneficios{};
    PersonagemRegras() = TPersonagemRegras{};
}

// The bestiary's tools arrow opens the non-player character tools on the real form.
TEST_F(ProgramaLigadoTest, TheBestiarysToolsArrowOpensTheCharacterTools)
{
    ASSERT_TRUE(VizinhosBestiario().Adds);
    TFrmMonstros *antes = FrmMonstros;
    TFrmMonstros bestiario;
    FrmMonstros = &bestiario;
    bestiario.BtnAddsClick();
    auto *barra = bestiario.findChild<QWidget *>(QStringLiteral("LayPDM"));
    ASSERT_TRUE(barra);
    EXPECT_FALSE(barra->isHidden());
    EXPECT_TRUE(bestiario.findChild<QWidget *>(QStringLiteral("LayNovo")));
    FrmMonstros = antes;
}

// The pane's "Chances" opens the real balance report in the bestiary's own tab, and "Voltar"
// brings the pane back.
TEST_F(ProgramaLigadoTest, TheBestiarysChancesOpensTheBalanceReport)
{
    ASSERT_TRUE(VizinhosBestiario().Chance);
    TFrmMonstros *antes = FrmMonstros;
    TFrmMonstros bestiario;
    FrmMonstros = &bestiario;
    const TEstadoCriatura criatura = EstadoCriatura();
    EstadoCriatura().registro.insert(QStringLiteral("MONSTRO"), QStringLiteral("Ogro"));
    EstadoCriatura().resumo = QStringLiteral("<PV>29</PV><CA>16 T:8 S:16</CA>");
    bestiario.TCFichas->setCurrentWidget(bestiario.TabMonstro);
    bestiario.LbTopo->setText(QStringLiteral("Ogro (Grande)"));
    Sessao().vMontando = true;
    bestiario.BtnMonPerClick();
    auto *aba = bestiario.findChild<QWidget *>(QStringLiteral("TabChance"));
    auto *pagina = bestiario.findChild<QTextBrowser *>(QStringLiteral("WebChance"));
    ASSERT_TRUE(aba && pagina);
    EXPECT_EQ(bestiario.TCFichas->currentWidget(), aba);
    EXPECT_EQ(bestiario.LbTopo->text(), QStringLiteral("Balanceamento de Combate"));
    EXPECT_TRUE(pagina->toPlainText().contains(QStringLiteral("Monstro: Ogro"))) << pagina->toPlainText().toStdString();
    EXPECT_FALSE(Sessao().vMontando);
    bestiario.BtnColoseClick();
    EXPECT_EQ(bestiario.TCFichas->currentWidget(), bestiario.TabMonstro);
    EXPECT_EQ(bestiario.LbTopo->text(), QStringLiteral("Ogro (Grande)"));
    EstadoCriatura() = criatura;
    FrmMonstros = antes;
}

// The bestiary's and the identity form's "Buscar" open the real picker on the creature's
// folder, and "Escolher" writes the previewed address into the opener's own token field.
TEST_F(ProgramaLigadoTest, TheBestiarysAndTheIdentityFormsSearchReachThePicker)
{
    ASSERT_TRUE(VizinhosBestiario().Busca);
    ASSERT_TRUE(TFrmPersona::Ligacoes().Busca);
    TFrmMonstros *antes = FrmMonstros;
    TFrmMonstros bestiario;
    FrmMonstros = &bestiario;
    const TEstadoCriatura criatura = EstadoCriatura();
    EstadoCriatura().registro.insert(QStringLiteral("TIPO"), QStringLiteral("Humanóide Monstruoso"));
    bestiario.BtnBusca->click();
    ASSERT_TRUE(FrmTokens);
    EXPECT_TRUE(FrmTokens->isVisible());
    EXPECT_EQ(FrmTokens->Modo(), QStringLiteral("Token"));
    EXPECT_EQ(FrmTokens->LbBusca->text(), QStringLiteral("Busca de Tokens on-Line"));
    EXPECT_EQ(FrmTokens->CmbTipo->currentText(), QStringLiteral("HumanoideMonstruoso"));
    EXPECT_TRUE(Sessao().FormReady);
    FrmTokens->Previa(QStringLiteral("/HumanoideMonstruoso/minotauro.png"));
    FrmTokens->BtnEscolher->click();
    EXPECT_EQ(bestiario.EdtToken->text(), TFrmTokens::Loja() + QStringLiteral("/Tokens/HumanoideMonstruoso/minotauro.png"));
    EXPECT_FALSE(FrmTokens->isVisible());
    EstadoCriatura() = criatura;
    FrmMonstros = antes;

    TFrmPersona *persona = FrmPersona;
    TFrmPersona identidade;
    FrmPersona = &identidade;
    identidade.BtnBusca->click();
    ASSERT_TRUE(FrmTokens);
    EXPECT_EQ(Sessao().CallingFormName, QStringLiteral("FrmPersona"));
    FrmTokens->Previa(QStringLiteral("/Humanoides/Elfos/elfo-mago.png"));
    FrmTokens->BtnEscolherClick();
    EXPECT_EQ(identidade.EdtToken->text(), TFrmTokens::Loja() + QStringLiteral("/Tokens/Humanoides/Elfos/elfo-mago.png"));
    FrmPersona = persona;
    BuscaTokensUi::Destruir();
}

// The bestiary's "Criar" opens the real creature editor, at a fresh creature, its save
// wired; the download of shared creatures is set for the bestiary and the tracker.
TEST_F(ProgramaLigadoTest, TheBestiarysCreateOpensTheCreatureEditor)
{
    ASSERT_TRUE(VizinhosBestiario().Novas);
    EXPECT_FALSE(FrmNewMon);
    TFrmMonstros bestiario;
    bestiario.BtnNovasClick();
    ASSERT_TRUE(FrmNewMon);
    EXPECT_TRUE(FrmNewMon->isVisible());
    EXPECT_TRUE(FrmNewMon->windowTitle().startsWith(QStringLiteral("Tavro       (")));
    EXPECT_EQ(FrmNewMon->Editor().idEditado, "0");
    EXPECT_EQ(FrmNewMon->GridAtaques->rowCount(), 1);
    EXPECT_TRUE(EditorCriatura::VizinhosEditorCriatura().Salvar);
    ASSERT_TRUE(VizinhosBestiario().Baixar);
    ASSERT_TRUE(FontesSelecao().Baixar);
    // Catalogue ids are never copied.
    EXPECT_TRUE(VizinhosBestiario().Baixar(9999));
    EXPECT_TRUE(FontesSelecao().Baixar(42));
    ESPERA_QUE(Sessao().FormReady, 5000);
    {
        // The start-up's wiring runs the fields that follow from a type chosen in the window.
        BancoMemoria banco;
        QFile schema(QStringLiteral(TAVRO_SOURCE_DIR "/data/schema.sql"));
        ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
        ASSERT_TRUE(banco.ExecDD(QString::fromUtf8(schema.readAll())));
        ASSERT_TRUE(banco.ExecDD(QStringLiteral(
            "insert into tipo (ID, NOME, DV, FORT, REF, VON, ND_DV) values (14, 'Morto-Vivo', 'd12', 6, 6, 12, 4)")));
        FrmNewMon->Campo(QStringLiteral("EdQTD_DV"))->setText(QStringLiteral("8"));
        emit FrmNewMon->Campo(QStringLiteral("EdQTD_DV"))->textEdited(QStringLiteral("8"));
        QComboBox *tipo = FrmNewMon->Lista(QStringLiteral("CmbTIPO"));
        tipo->setCurrentIndex(tipo->findText(QStringLiteral("Morto-Vivo")));
        EXPECT_EQ(FrmNewMon->Lista(QStringLiteral("CmbDV"))->currentText(), "d12");
        EXPECT_EQ(FrmNewMon->Lista(QStringLiteral("CmbVONTADE"))->currentText(), "Bom");
        EXPECT_EQ(FrmNewMon->Campo(QStringLiteral("EdtCONSTITUICAO"))->text(), "Nula");
        EXPECT_EQ(FrmNewMon->Campo(QStringLiteral("EdtPROG1_DE"))->text(), "9");
        EXPECT_EQ(FrmNewMon->Campo(QStringLiteral("EdtND"))->text(), "2");
    }
    FrmNewMon->BtnCloseClick();
    EXPECT_FALSE(FrmNewMon->isVisible());
}

// A cast with the campaign's DC roll opens the landed test form; its outcome resumes the
// cast on the page with the rolled DC, which is then counted. The dice form reads the page.
TEST_F(ProgramaLigadoTest, TheSpellDCRollOnTheTestFormResumesTheCast)
{
    ASSERT_TRUE(FabricaPersonagem().Cria(PaginaPer::Magias));
    ASSERT_TRUE(FrmMagias);
    // Every question a cast asks resumes it on this page, whatever else the program made.
    for (int q : {95, 100, 105, 110, 115, 120, 125, 130})
        EXPECT_EQ(Respostas().Dono(q, 1), "FrmMagias") << q;
    EXPECT_EQ(Respostas().Dono(130, 3), "FrmMagias");
    Campanha().vCD = 1;
    Sessao().CallingFormName = QStringLiteral("FrmFichas");
    FrmMagias->MontaHSM(QStringLiteral("45"), QStringLiteral("8"), QStringLiteral("5"));
    ASSERT_TRUE(FrmMagias->LaySet->isVisibleTo(FrmMagias));
    EXPECT_EQ(Rolagem::FormMagias().conjuracao().nivelConjurador, 5);
    EXPECT_EQ(VizinhosRolagem().magias.nomeMagia(), FrmMagias->LbMagia->text());
    EXPECT_TRUE(Rolagem::GradesOrigem().magias().isEmpty());
    FrmMagias->BtnConJurar->click();
    EXPECT_EQ(EstadoRolagem().teste.TstTit, "CD da Magia");
    EXPECT_EQ(EstadoRolagem().teste.TstBonus, FrmMagias->Aberta().cd - 10);
    ASSERT_TRUE(FrmTeste);
    EXPECT_TRUE(FrmTeste->isVisible());
    // The test form's outcome for the DC roll.
    Recepcao::TSituacaoDesfecho s;
    s.callingFormName = Sessao().CallingFormName;
    Recepcao::ExecutaMagias(Recepcao::TResultadoTeste{QStringLiteral("CD da Magia"), 17, true, false}, s);
    EXPECT_EQ(FrmMagias->Aberta().cd, 17);
    EXPECT_FALSE(FrmMagias->LaySet->isVisibleTo(FrmMagias));
    EXPECT_EQ(TFrmFichas::Ligacoes().ContadoresMagias(), "1|0|0|0|0|0|0|0|0|0|");
    TFrmFichas::Ligacoes().ZeraContadoresMagias();
    EXPECT_EQ(TFrmFichas::Ligacoes().ContadoresMagias(), "0|0|0|0|0|0|0|0|0|0|");
    Campanha().vCD = 0;
    delete FrmMagias;
}

// The spellbook's question goes through the program's one dialog, waits behind what is on
// screen, and its "Sim" writes the ledger row of the spell it asked about.
TEST_F(ProgramaLigadoTest, TheSpellbookQuestionIsAnsweredThroughTheProgramsDialog)
{
    ASSERT_TRUE(FabricaPersonagem().Cria(PaginaPer::Magias));
    ASSERT_TRUE(Mensagem);
    EXPECT_EQ(Respostas().Dono(Magias::PerguntaCustoGrimorio, 1), "FrmMagias");
    EXPECT_EQ(Respostas().Dono(Magias::PerguntaCustoGrimorio, 3), "");
    TLigacoesMagias &l = TFrmMagias::Ligacoes();
    const auto gravaReal = l.GravaLinhaItem;
    QStringList itens;
    l.GravaLinhaItem = [&itens](TLinhaItem &li) {
        itens << li[ColItem::ITEM] + u'/' + li[ColItem::QTDE] + u'/' + li[ColItem::ID_PER];
        return 9;
    };
    Mensagem->Alerta(QStringLiteral("antes"));
    l.PerguntaTag(Magias::TextoPerguntaGrimorio(QStringLiteral("Sono"), 1), Magias::PerguntaCustoGrimorio, 1,
                  Magias::TagGrimorio({7, 3, 45, 1, QStringLiteral("Sono")}));
    Mensagem->Btn01Click();
    EXPECT_TRUE(Mensagem->TextoAtual().contains(QStringLiteral("o custo de 100 PO pela magia Sono?")));
    Mensagem->Btn01Click();
    EXPECT_EQ(itens, QStringList{QStringLiteral("Custo de Escrever Sono/1/7")});
    while (Mensagem->vExibindo)
        Mensagem->Btn01Click();
    l.GravaLinhaItem = gravaReal;
    delete FrmMagias;
}

// The printed spellbook fills one viewer, a page a tab; the master's link for the program
// opens a new viewer full screen on page 1, and a player's is not obeyed.
TEST_F(ProgramaLigadoTest, TheSpellbookAndTheMastersLinksReachThePageViewer)
{
    TLigacoesMagias &l = TFrmMagias::Ligacoes();
    ASSERT_TRUE(l.AbreWeb && l.AddPage);
    l.AbreWeb();
    for (int p = 1; p <= 3; ++p)
        l.AddPage(QStringLiteral("Página %1").arg(p), QStringLiteral("<p>grimório %1</p>").arg(p), p);
    TFrmWeb *grimorio = WebUi::Atual();
    ASSERT_TRUE(grimorio);
    EXPECT_TRUE(grimorio->isVisible());
    ASSERT_EQ(grimorio->TabWeb->count(), 3);
    EXPECT_EQ(grimorio->TabWeb->tabText(2), QStringLiteral("Página 3"));
    EXPECT_TRUE(grimorio->Pagina(3)->toPlainText().contains(QStringLiteral("grimório 3")));
    // A character's description joins the open viewer as its next tab, shown.
    ASSERT_TRUE(TFrmPersona::Ligacoes().MostraPagina);
    TFrmPersona::Ligacoes().MostraPagina(QStringLiteral("Aria"), QStringLiteral("<p>Quem é Aria</p>"), {});
    EXPECT_EQ(WebUi::Atual(), grimorio);
    ASSERT_EQ(grimorio->TabWeb->count(), 4);
    EXPECT_EQ(grimorio->TabWeb->currentWidget()->objectName(), QStringLiteral("TB_4"));
    EXPECT_EQ(grimorio->TabWeb->tabText(3), QStringLiteral("Aria"));
    EXPECT_TRUE(grimorio->PaginaAtiva()->toPlainText().contains(QStringLiteral("Quem é Aria")));

    TFrmFichas ficha;
    // No server here: the target's active actions are read from nowhere.
    ficha.Canal().Vizinhos().AtivosAlvo = nullptr;
    const QString comando = QStringLiteral("|ALL|LNK|http://127.0.0.1:1/mapa.png|APP|TIT|Mapa da Torre|");
    ficha.Canal().Despachar({comando, TRemetente{QStringLiteral("2"), false, true}});
    EXPECT_EQ(WebUi::Atual(), grimorio) << "a player's link was obeyed";
    ficha.Canal().Despachar({comando, TRemetente{QStringLiteral("1"), true, true}});
    TFrmWeb *link = WebUi::Atual();
    ASSERT_TRUE(link);
    EXPECT_NE(link, grimorio);
    EXPECT_TRUE(link->isFullScreen());
    EXPECT_EQ(link->TabWeb->tabText(0), QStringLiteral("Mapa da Torre"));
    EXPECT_EQ(link->Endereco(), QStringLiteral("http://127.0.0.1:1/mapa.png"));
    // The spellbook's viewer, still open, keeps its pages.
    EXPECT_EQ(grimorio->TabWeb->count(), 4);
    grimorio->BtnCloseClick();
    delete grimorio;
    WebUi::Destruir();
}

// Closing the tracker leaves a window to go on from: the campaign's, or the hub when no
// campaign form is there; never every window hidden.
TEST_F(ProgramaLigadoTest, ClosingTheTrackerBringsBackTheWindowItCameFrom)
{
    ASSERT_TRUE(FrmInter);
    ASSERT_TRUE(VizinhosCombate().Campanha);
    TFrmCampanha *campanha = FrmCampanha;
    FrmCampanha = nullptr;
    FrmInter->hide();
    VizinhosCombate().Campanha();
    EXPECT_TRUE(FrmInter->isVisible());
    FrmInter->hide();
    FrmCampanha = campanha;
}

// The identity page's campaign tab reaches the campaign's rating opener with the member
// to rate, in answer mode, sized to the page (the form itself reads the server).
TEST_F(ProgramaLigadoTest, TheIdentityPagesRatingReachesTheRatingOpener)
{
    ASSERT_TRUE(TFrmPersona::Ligacoes().Avalia);
    const auto abrir = AbridoresJogadores().Avalia;
    int aberturas = 0;
    AbridoresJogadores().Avalia = [&aberturas] { ++aberturas; };
    Sessao().vSoLeitura = true;
    QWidget pagina;
    TFrmPersona::Ligacoes().Avalia(QStringLiteral("12"), &pagina);
    AbridoresJogadores().Avalia = abrir;
    EXPECT_EQ(aberturas, 1);
    EXPECT_EQ(Sessao().vAvaliado, "12");
    EXPECT_FALSE(Sessao().vSoLeitura);
}

// Leaving the campaign from the identity page: the reason reaches the rating form's remark.
TEST_F(ProgramaLigadoTest, TheIdentityPagesLeavingReasonReachesTheRatingForm)
{
    ASSERT_TRUE(TFrmPersona::Ligacoes().NotaAvaliacao);
    ASSERT_TRUE(TFrmPersona::Ligacoes().SairCampanha);
    ASSERT_TRUE(TFrmPersona::Ligacoes().PerguntaSair);
    TFrmPersona::Ligacoes().NotaAvaliacao(QStringLiteral("Saí da Campanha: A, Motivo: "));
    EXPECT_EQ(TFrmAvalia::ObsPendente(), "Saí da Campanha: A, Motivo: ");
    TFrmAvalia::ObsPendente().clear();
}

TEST_F(ProgramaLigadoTest, TheSheetTrackerAndPlayersHooksReachTheirForms)
{
    ASSERT_TRUE(FrmRolagens);
    const struct {
        std::function<void()> pedir;
        const char *chamador, *aguardando, *rAuto;
    } casos[] = {
        {[] { TFrmFichas::Ligacoes().Rolagens(QStringLiteral("Ataque")); }, "FrmFichas", "", "Ataque"},
        {[] { TFrmFichas::Ligacoes().jogo.Rolagens(QStringLiteral("AtaqueOP"), QStringLiteral("Desarme"), false); },
         "FrmFichas", "Desarme", "AtaqueOP"},
        {[] { VizinhosCombate().RolagensPedido(QStringLiteral("Ataque"), QStringLiteral("Separar"), false); }, "FrmINI",
         "Separar", "Ataque"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.aguardando);
        Sessao().vCallDano = QStringLiteral("|DSA|<AC>15</AC>");
        Sessao().vAguardando.clear();
        FrmRolagens->hide();
        caso.pedir();
        EXPECT_TRUE(FrmRolagens->isVisible());
        EXPECT_EQ(Sessao().CallingFormName, caso.chamador);
        EXPECT_EQ(Sessao().vAguardando, caso.aguardando);
        EXPECT_EQ(EstadoRolagem().rAuto, caso.rAuto);
        if (*caso.aguardando)
            EXPECT_EQ(Sessao().vCallDano, "|DSA|<AC>15</AC>");
    }
    FrmRolagens->hide();
    // The pickers' "Que eu saiba Usar" and "Que eu não tenha" read the open character.
    EstadoPersonagem().proficienciaArmas = QStringLiteral("SIM,EXÓ,712");
    EstadoPersonagem().PerAllTal = QStringLiteral("5,40");
    ASSERT_TRUE(Descricoes::PersonagemLista());
    EXPECT_EQ(Descricoes::PersonagemLista()->WeaponProficiencies(), "SIM,EXO,712");
    EXPECT_EQ(Descricoes::PersonagemLista()->CharacterFeats(), "5,40");
    EstadoPersonagem() = TEstadoPersonagem{};
    // The players block's "Ficha" opening the character window goes through the real forms
    // and server in ProgramaServidor.TheCampaignFormsBrowserPicksAndPlayersSheetGoThroughTheRealForms.
}

// The campaign form's "Guildas e Organizações" opens the guilds form through the start-up's
// wiring, its city buttons disabled (only the places form's city editor enables them).
TEST_F(ProgramaLigadoTest, TheCampaignFormsGuildButtonOpensTheGuildsFormWithoutCityButtons)
{
    ASSERT_TRUE(VizinhosCampanha().Guilda);
    TFrmCampanha campanha;
    Sessao().FormReady = true;
    campanha.BtnOrgsClick();
    ASSERT_TRUE(FrmGuilda);
    EXPECT_TRUE(FrmGuilda->isVisible());
    EXPECT_EQ(Sessao().CallingFormName, "FrmCampanha");
    EXPECT_EQ(FrmGuilda->TabControl->currentWidget(), FrmGuilda->TabLoc);
    FrmGuilda->BtnNovoClick();
    EXPECT_FALSE(FrmGuilda->BtnCit01->isEnabled());
    EXPECT_FALSE(FrmGuilda->BtnCit02->isEnabled());
    GuildaUi::Destruir();
}

// The tracker's quest and link buttons and the campaign form's quest button open the
// side-quest library through the start-up's wiring, each on its page.
TEST_F(ProgramaLigadoTest, EveryOpenerOfTheQuestLibraryShowsItOnItsPage)
{
    const struct {
        std::function<void()> abrir;
        const char *pagina;
    } casos[] = {
        {[] { Shell::Abridores().Quests(QString()); }, "TabAbre"},
        {[] { Shell::Abridores().Quests(QStringLiteral("TabLinks")); }, "TabLinks"},
        {[] { VizinhosCampanha().Quests(); }, "TabAbre"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.pagina);
        ASSERT_NO_FATAL_FAILURE(caso.abrir());
        ASSERT_TRUE(FrmQuests);
        EXPECT_TRUE(FrmQuests->isVisible());
        EXPECT_EQ(FrmQuests->TabControl->currentWidget()->objectName(), caso.pagina);
    }
    QuestsUi::Destruir();
}

// The hub's pending poll and the player's "|QST|" open the answering view, the tracker
// and the campaign form the poll list; a hub count of 2 re-arms its check on closing.
TEST_F(ProgramaLigadoTest, EveryOpenerOfThePollFormShowsItInItsView)
{
    const bool havia = FrmFichas != nullptr;
    ASSERT_TRUE(havia || FabricaPersonagem().Cria(PaginaPer::Ficha));
    const struct {
        std::function<void()> abrir;
        const char *pagina;
        bool rearma = false;
    } casos[] = {
        {[] {
             Sessao().CallingFormName = QStringLiteral("FrmInter");
             Sessao().vID_QUIZ = QStringLiteral("7");
             TFrmInter::Ganchos().MostrarQuiz(2);
         },
         "TabQuiz", true},
        {[] {
             Sessao().vCallDano = QStringLiteral("|ALL|QST|7|");
             FrmFichas->Canal().Vizinhos().Enquete(QStringLiteral("7"));
         },
         "TabQuiz"},
        {[] { Shell::Abridores().Quiz(); }, "TabCadastro"},
        {[] { VizinhosCampanha().Quiz(); }, "TabCadastro"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.pagina);
        Sessao().vID_QUIZ = QStringLiteral("7");
        caso.abrir();
        ASSERT_TRUE(FrmQuiz);
        EXPECT_TRUE(FrmQuiz->isVisible());
        EXPECT_EQ(FrmQuiz->TabControl->currentWidget()->objectName(), caso.pagina);
        if (QString::fromLatin1(caso.pagina) == QLatin1String("TabCadastro"))
            EXPECT_TRUE(Sessao().vID_QUIZ.isEmpty());
        ASSERT_TRUE(FrmInter);
        FrmInter->TQuiz->stop();
        FrmQuiz->close();
        EXPECT_EQ(FrmInter->TQuiz->isActive(), caso.rearma);
        Sessao().vCallDano.clear();
    }
    delete FrmQuiz;
    if (!havia) {
        delete FrmFichas;
        FrmFichas = nullptr;
    }
}

// The tracker, the campaign form, the identity page and the items form's buying and
// selling open the places form through the start-up's hooks, each in its caller's mode.
TEST_F(ProgramaLigadoTest, EveryOpenerOfThePlacesFormShowsItInItsCallersMode)
{
    TFrmItens itens;
    const struct {
        const char *nome;
        std::function<void()> abrir;
        const char *pagina;
        bool consulta;
    } casos[] = {
        {"FrmINI", [] { Shell::Abridores().Locais(); }, "TabAbre", false},
        {"FrmCampanha", [] { VizinhosCampanha().Locais(); }, "TabAbre", false},
        {"FrmPersona", [] { TFrmPersona::Ligacoes().AbreLocais(); }, "TabAbre", true},
        {"FrmItens", [&] { TFrmItens::Ligacoes().AbreLoja(itens, QStringLiteral("FrmItens")); }, "TabLoc", true},
        {"Venda", [&] { TFrmItens::Ligacoes().AbreLoja(itens, QStringLiteral("Venda")); }, "TabLoc", true},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        Sessao().CallingFormName = QString::fromLatin1(caso.nome);
        caso.abrir();
        ASSERT_TRUE(FrmLocais);
        EXPECT_TRUE(FrmLocais->isVisible());
        EXPECT_EQ(FrmLocais->Pagina(), caso.pagina);
        EXPECT_EQ(FrmLocais->Estado().Consulta(), caso.consulta);
        EXPECT_EQ(FrmLocais->Estado().chamador, caso.nome);
        // The world page's deletion question is answered on this form, and what it gives the
        // city editor reaches it.
        EXPECT_EQ(Respostas().Dono(TPaginaMundo::kPerguntaExcluir, 1), "FrmLocais");
        EXPECT_EQ(Respostas().Dono(TPaginaMundo::kPerguntaExcluir, 3), "FrmLocais");
        // The shops question and the shop's delete question are answered on it too.
        for (int q : {TPaginaComercio::kPerguntaCriar, TPaginaComercio::kPerguntaExcluir})
            for (int botao : {1, 3})
                EXPECT_EQ(Respostas().Dono(q, botao), "FrmLocais") << q;
        EXPECT_EQ(FrmLocais->PaginasForm().comercios, FrmLocais->PaginaComercio) << "its own shops tab";
        EXPECT_EQ(FrmLocais->PaginasForm().ofertas, FrmLocais->PaginaOfertas) << "its own offers tab";
        EXPECT_TRUE(FrmLocais->PaginaComercio->IndiceCidade && FrmLocais->PaginaComercio->TipoCidade && FrmLocais->PaginaComercio->NomeCidade &&
                    FrmLocais->PaginaComercio->BuscaComercios && FrmLocais->PaginaComercio->Pagina &&
                    FrmLocais->PaginaComercio->Ofertas && FrmLocais->PaginaComercio->Alerta &&
                    FrmLocais->PaginaComercio->OK && FrmLocais->PaginaComercio->Erro &&
                    FrmLocais->PaginaComercio->Pergunta);
        ASSERT_TRUE(FrmLocais->PaginaMundo->TemplosCidade);
        ASSERT_TRUE(FrmLocais->PaginaMundo->RegioesCidade);
        FrmLocais->PaginaMundo->RegioesCidade({QStringLiteral("Vale Norte, Reino")});
        EXPECT_GE(FrmLocais->PaginaCidade->CmbCitLoc->findText(QStringLiteral("Vale Norte, Reino")), 0);
        FrmLocais->PaginaMundo->TemplosCidade({QStringLiteral("Deusa do Vale")});
        FrmLocais->PaginaMundo->TemplosCidade({QStringLiteral("Deusa do Vale")});
        EXPECT_EQ(FrmLocais->PaginaCidade->CmbTemplo->findText(QStringLiteral("Deusa do Vale")), FrmLocais->PaginaCidade->CmbTemplo->count() - 1)
            << "appended once";
        EXPECT_EQ(FrmLocais->PaginasForm().cidade, FrmLocais->PaginaCidade) << "its own city editor";
        // The city generator reads the world tab's plane and main deity, none chosen here.
        ASSERT_TRUE(FrmLocais->PaginaCidade->PlanoDoMundo);
        ASSERT_TRUE(FrmLocais->PaginaCidade->DivindadeDoMundo);
        EXPECT_EQ(FrmLocais->PaginaCidade->PlanoDoMundo(), "");
        EXPECT_EQ(FrmLocais->PaginaCidade->DivindadeDoMundo(), "");
        FrmLocais->close();
    }
}

// The identity page's map button and the places form's map buttons open the real map on
// the world they name, through the start-up's hooks.
TEST_F(ProgramaLigadoTest, TheMapButtonsOpenTheWorldMap)
{
    ASSERT_TRUE(VizinhosCampanha().Mapa);
    ASSERT_TRUE(Locais::Paginas().mapa);
    TFrmPersona *persona = FrmPersona;
    TFrmPersona identidade;
    FrmPersona = &identidade;
    ASSERT_TRUE(TFrmPersona::Ligacoes().MapaDisponivel && TFrmPersona::Ligacoes().MapaDisponivel());
    Campanha().vIdMundo = QStringLiteral("7");
    identidade.BtnMapaClick();
    ASSERT_TRUE(FrmMapa);
    EXPECT_TRUE(FrmMapa->isVisible());
    EXPECT_EQ(FrmMapa->IdMundo(), 7);
    Locais::Paginas().mapa->Abrir(8);
    ASSERT_TRUE(FrmMapa);
    EXPECT_EQ(FrmMapa->IdMundo(), 8);
    EXPECT_EQ(Respostas().Dono(TFrmMapa::kPerguntaRecarregar, 1), "FrmMapa");
    // The ruler is the map's own now, no longer a tool that is not there yet: on this world
    // without a picture it says why nothing can be drawn.
    ASSERT_TRUE(Mensagem);
    while (Mensagem->vExibindo)
        Mensagem->Btn01Click();
    FrmMapa->BtnDist->click();
    ASSERT_TRUE(FrmMapa->RotaMapa);
    EXPECT_FALSE(FrmMapa->RotaMapa->Ativa());
    EXPECT_TRUE(Mensagem->TextoAtual().startsWith(QStringLiteral("Este mapa ainda não tem tamanho")))
        << Mensagem->TextoAtual().toStdString();
    while (Mensagem->vExibindo)
        Mensagem->Btn01Click();
    // The settings button of a user who does not own the world switches the open map's
    // edit mode through the start-up's hook; the travel question is the tools'.
    ASSERT_TRUE(FrmMapa->Ferramentas());
    EXPECT_FALSE(FrmMapa->ChkEdicao->isChecked());
    FrmMapa->BtnConfigClick();
    EXPECT_TRUE(FrmMapa->ChkEdicao->isChecked());
    EXPECT_EQ(FrmMapa->RndEdt->width(), 162);
    EXPECT_EQ(Respostas().Dono(FerramentasMapa::kPerguntaViagem, 1), "FerramentasMapa");
    // A press on the picture outside the tools' modes is the map's own (it starts a pan).
    EXPECT_FALSE(TFrmMapa::Ganchos().Pressiona(QPointF(1, 1)));
    FrmPersona = persona;
    Campanha() = TCampanha{};
    MapaUi::Destruir();
}

// The sheet's "Rolar" opens the dice form on the character's attacks: the unarmed one and
// every weapon of its attack list, each a kind with its base list.
TEST_F(ProgramaLigadoTest, TheDiceFormOffersTheCharactersWeapons)
{
    ASSERT_TRUE(FrmRolagens);
    Tabela &grade = GradeAtaques::Padrao().Grade();
    const Tabela antes = grade;
    const bool recarrega = GradeAtaques::Padrao().recarregaNaPassagem;
    GradeAtaques::Padrao().recarregaNaPassagem = false;
    QStringList linha(20);
    grade = {linha};
    for (const char *arma : {"Ataque Desarmado", "Espada Longa", "Arco Curto"}) {
        linha[1] = QString::fromUtf8(arma);
        grade << linha;
    }
    Sessao().vPDJ = true;
    TFrmFichas::Ligacoes().Rolagens(QStringLiteral("Ataque"));
    EXPECT_TRUE(FrmRolagens->isVisible());
    QStringList tipos;
    ESPERA_QUE([&] {
            tipos.clear();
            for (int i = 0; i < FrmRolagens->CmbRola->count(); ++i)
                tipos << FrmRolagens->CmbRola->itemText(i);
            return tipos.contains(QStringLiteral("003_Arco Curto"));
        }(), 5000);
    EXPECT_TRUE(tipos.contains(QStringLiteral("001_Ataque Desarmado"))) << tipos.join(", ").toStdString();
    EXPECT_TRUE(tipos.contains(QStringLiteral("002_Espada Longa"))) << tipos.join(", ").toStdString();
    FrmRolagens->hide();
    grade = antes;
    GradeAtaques::Padrao().recarregaNaPassagem = recarrega;
}


// The dice form's roll steps on the tracker: the acting row keys the roll, the summary
// panel opens out, and the marked targets' last test answers go before the new roll.
TEST_F(ProgramaLigadoTest, TheDiceFormsRollStepsReachTheTracker)
{
    FrmINI = new TFrmINI;  // as the campaign form's tracker button makes it
    TGradeIniciativa &g = FrmINI->grade;
    const auto linha = [&](const char *nome, const char *visto, const char *tp, const char *teste) {
        QStringList c(44);
        c[ColunaGrade::Nome] = QString::fromUtf8(nome);
        c[ColunaGrade::Desconhecido] = QString::fromUtf8(visto);
        c[ColunaGrade::TP] = QString::fromUtf8(tp);
        c[ColunaGrade::TST] = QString::fromUtf8(teste);
        return g.Acrescenta(c);
    };
    const int orc = linha("Orc", "Orc", "CRI", "14");
    const int lia = linha("Lia", "Lia", "PDJ", "17");
    const int sombra = linha("Sombra", "Vulto", "CRI", "9");
    TPassosRolar &p = PassosRolar();
    EXPECT_EQ(p.linhaAtuante(), 0) << "no turn is running";
    g.SetCell(ColunaGrade::Ind, lia, QStringLiteral("»"));
    EXPECT_EQ(p.linhaAtuante(), lia);

    // The players see the shadow as "Vulto": the target grid names it so.
    p.limpaTendencias({QStringLiteral("Lia"), QStringLiteral("Vulto")});
    EXPECT_EQ(g.Cell(ColunaGrade::TST, orc), "14");
    EXPECT_EQ(g.Cell(ColunaGrade::TST, lia), "");
    EXPECT_EQ(g.Cell(ColunaGrade::TST, sombra), "");

    p.alturaResumo(250);
    EXPECT_EQ(FrmINI->LayResumo->maximumHeight(), 250);
    EXPECT_EQ(FrmINI->LayResumo->minimumHeight(), 250);
}

// The board's window arrangements reach the tracker through the start-up's hooks: beside
// it the tracker is 500 wide with its compact bar, alone again it takes its display with
// its expanded bar.
// The dice form's unmarking after a roll reaches the board: the token "Selecionar" painted
// lime takes its colour back and the preselected list empties.
TEST_F(ProgramaLigadoTest, TheDiceFormsUnmarkingReachesTheBoardsSelectedTokens)
{
    TFrmVTT *f = TabuleiroUi::Formulario();
    ASSERT_TRUE(f);
    TNovoToken n;
    n.Nome = QStringLiteral("Orc");
    n.TPINI = QStringLiteral("CRI_40_1");
    n.ALI = QStringLiteral("CRI");
    n.ESPACO = QStringLiteral("1,5");
    const int t = f->CriaToken(n);
    EstadoQuadro().tokens.SetCampo(t, ColToken::GRID, QStringLiteral("4"));
    // Seen by the master the token shows its life bar, which keeps the colour.
    Sessao().vMestre = true;
    TokensVisuais::Atualiza(*f, t);
    TItemToken *item = TokensVisuais::Item(*f, t);
    ASSERT_TRUE(item);
    const QColor antes = item->Visual().corBorda;
    MenuTokenVTT::BtnSelectClick(*f, t);
    EXPECT_EQ(item->Visual().corBorda, MenuTokenVTT::kCorSelecao);
    EXPECT_TRUE(EstadoRolagem().alvosPreSelecionados.contains(QStringLiteral("4")));
    f->show();
    ASSERT_TRUE(VizinhosRolagem().mesa.existe && VizinhosRolagem().mesa.existe());
    ASSERT_TRUE(VizinhosRolagem().mesa.Desmarcar);
    VizinhosRolagem().mesa.Desmarcar();
    EXPECT_EQ(item->Visual().corBorda, antes);
    EXPECT_TRUE(EstadoRolagem().alvosPreSelecionados.isEmpty());
    EstadoQuadro() = TEstadoQuadro{};
    TabuleiroUi::Destruir();
    EXPECT_FALSE(VizinhosRolagem().mesa.existe());
}

// A trap met on the master's board walks its questions through the dice form's hooks of
// the real start-up: the values it reads come from the event, the answers move the flow
// on, and its end hands the token back through the players panel in control mode.
TEST_F(ProgramaLigadoTest, TheDiceFormsTabletopHooksReachTheBoardsTrapFlow)
{
    TFrmVTT *f = TabuleiroUi::Formulario();
    ASSERT_TRUE(f);
    f->resize(1366, 768);
    f->show();
    TNovoToken n;
    n.Nome = QStringLiteral("Lia");
    n.TPINI = QStringLiteral("PDJ_17");
    n.ALI = QStringLiteral("PDJ");
    n.ESPACO = QStringLiteral("1,5");
    const int t = f->CriaToken(n);
    TGradeCamada &g = EstadoQuadro().GridEventos;
    const int e = g.Adiciona();
    g.SetCelula(e, ColEvento::Estado, QStringLiteral("Ativo"));
    g.SetCelula(e, ColEvento::Tipo, QStringLiteral("1"));
    g.SetCelula(e, ColEvento::Dados1, QStringLiteral("15;20;2;D6;0;REF;14;Reduz;"));
    TVizinhosRolagem &v = VizinhosRolagem();
    ASSERT_TRUE(v.mesa.valor && v.mesa.Armadilha);
    EventosVTT::Fluxo().Inicia(e, t, 1);
    v.mesa.Armadilha(e, t);
    auto *pergunta = f->PPergunta->findChild<QLabel *>(QStringLiteral("LbPergunta"));
    ASSERT_TRUE(pergunta);
    EXPECT_TRUE(f->PPergunta->isVisible());
    EXPECT_TRUE(pergunta->text().contains(QStringLiteral("teste de procurar")));
    EXPECT_EQ(v.mesa.valor(QStringLiteral("EdtCD01")), QStringLiteral("15"));
    EXPECT_EQ(v.mesa.valor(QStringLiteral("CmbTst")), QStringLiteral("REF"));
    auto *nao = f->PPergunta->findChild<QPushButton *>(QStringLiteral("BtnNao"));
    ASSERT_TRUE(nao);
    nao->click();
    EXPECT_EQ(v.estadoMesa, 3);
    nao->click();
    EXPECT_EQ(pergunta->text(), QStringLiteral("A Armadilha Continua ativa e pode causar dano?"));
    nao->click();
    EXPECT_EQ(v.estadoMesa, 0);
    EXPECT_FALSE(f->PPergunta->isVisible());
    EXPECT_TRUE(f->PPlays->isVisible());
    EXPECT_EQ(f->BtnPlays->property("Tag").toInt(), 1);
    EXPECT_EQ(f->TokenSelecionado, t);
    // The dice form's resume after the end starts nothing again.
    v.mesa.Armadilha(-2, -2);
    EXPECT_FALSE(f->PPergunta->isVisible());
    EstadoQuadro() = TEstadoQuadro{};
    TabuleiroUi::Destruir();
}

// The picker's choices reach the board's panels through the start-up's hooks: the group
// panel's marked keys, the new free token's picture field.
TEST_F(ProgramaLigadoTest, ThePickersChoicesReachTheBoardsPanels)
{
    TFrmVTT *f = TabuleiroUi::Formulario();
    ASSERT_TRUE(f);
    TNovoToken n;
    n.Nome = QStringLiteral("Orc");
    n.TPINI = QStringLiteral("CRI_40_1");
    n.ALI = QStringLiteral("CRI");
    f->CriaToken(n);
    PaineisTokensVTT::BtnGrupoClick(*f);
    PaineisTokensVTT::RBGrpChange(*f, 2);
    ASSERT_TRUE(BuscaTokensUi::Vizinhos().GrupoMarcados);
    EXPECT_EQ(BuscaTokensUi::Vizinhos().GrupoMarcados(), QStringList{QStringLiteral("CRI_40_1")});
    ASSERT_TRUE(BuscaTokensUi::Vizinhos().NovoToken);
    BuscaTokensUi::Vizinhos().NovoToken(QStringLiteral("https://exemplo.org/barril.png"));
    EXPECT_EQ(f->PToken->findChild<QLineEdit *>(QStringLiteral("EdtImgTk"))->text(), QStringLiteral("https://exemplo.org/barril.png"));
    EstadoQuadro() = TEstadoQuadro{};
    TabuleiroUi::Destruir();
    EXPECT_TRUE(BuscaTokensUi::Vizinhos().GrupoMarcados().isEmpty());
}

TEST_F(ProgramaLigadoTest, TheBoardsWindowArrangementsMoveTheTrackerAndItsBar)
{
    FrmINI = new TFrmINI;
    const TFontesVTT &v = TabuleiroUi::Fontes();
    ASSERT_TRUE(v.JanelaAbridor && v.BarraAbridor);
    EXPECT_EQ(v.JanelaAbridor(Zoom::TAbridor::INI), FrmINI);
    EXPECT_EQ(v.JanelaAbridor(Zoom::TAbridor::Aliados), nullptr);
    EXPECT_EQ(v.JanelaAbridor(Zoom::TAbridor::Formas), nullptr);
    Aparencia::DefinirAreaUtil(QRect(0, 0, 1366, 768));
    ZoomVTT::DefinirTelas({QRect(0, 0, 1366, 768)});
    Sessao().CallingFormName = QStringLiteral("FrmINI");
    FrmINI->move(0, 0);
    TFrmVTT *f = TabuleiroUi::Formulario();
    f->move(0, 0);
    ZoomVTT::BtnResizeClick(*f);
    EXPECT_TRUE(FrmINI->BtnRedz->isHidden());
    EXPECT_LE(FrmINI->frameGeometry().width(), 500);
    EXPECT_GT(f->x(), 400);
    ZoomVTT::BtnResizeClick(*f);
    EXPECT_FALSE(FrmINI->BtnRedz->isHidden());
    EXPECT_EQ(f->x(), 0);
    ZoomVTT::DefinirTelas({});
    Aparencia::DefinirAreaUtil(QRect());
    TabuleiroUi::Destruir();
}

// The board's bar runs the tracker's own buttons through the start-up: the roll button of
// a board the tracker opened, even when a sheet is named too, and its turn button.
TEST_F(ProgramaLigadoTest, TheBoardsBarRunsTheTrackersOwnButtons)
{
    FrmINI = new TFrmINI;
    QStringList modos;
    VizinhosCombate().Rolagens = [&](const QString &modo) { modos << modo; };
    int turnos = 0;
    VizinhosCombate().BtnINIClick = [&] { ++turnos; };
    TFrmVTT *f = TabuleiroUi::Formulario();
    // As the loader's last stage leaves the bar.
    f->PBotoes->setEnabled(true);
    f->BarraRolagem->setEnabled(true);
    Sessao().CallingFormName = QStringLiteral("FrmFichas,FrmINI");
    Sessao().FormReady = true;
    qobject_cast<QToolButton *>(f->ItemBarra(QStringLiteral("BtnTop04")))->click();
    EXPECT_EQ(modos.size(), 1);
    EXPECT_EQ(Sessao().CallingFormName, QStringLiteral("FrmINI"));
    Sessao().vVTTAberto = true;
    FrmINI->LbTop10->setText(QStringLiteral("Iniciar Combate"));
    qobject_cast<QToolButton *>(f->ItemBarra(QStringLiteral("BtnTop06")))->click();
    EXPECT_EQ(turnos, 1);
    EXPECT_EQ(f->LbTop06->text(), QStringLiteral("Iniciar Combate"));
    // No ally page: nobody acts for the player.
    ASSERT_TRUE(BotoesVTT::Vizinhos().DonoAgindo);
    EXPECT_EQ(BotoesVTT::Vizinhos().DonoAgindo(), QString());
    TabuleiroUi::Destruir();
}

// The turn engine's board hooks reach the real board through the start-up: the actor's
// token blinks under the round's caption, and closing the combat closes the board.
TEST_F(ProgramaLigadoTest, TheTurnEngineAlertsAndClosesTheRealBoard)
{
    FrmINI = new TFrmINI;
    TVizinhosTurno &v = FrmINI->turnos.vizinhos;
    ASSERT_TRUE(v.AvisaVTT && v.FechaVTT);
    QStringList chamadas;
    Uteis::SetServerCallFake([&](const QString &m, const QJsonArray &) {
        chamadas << m;
        return QJsonValue(true);
    });
    TSessao &s = Sessao();
    s.vMestre = true;
    s.FormReady = true;
    s.CallingFormName = QStringLiteral("FrmINI");
    TFrmVTT *f = TabuleiroUi::Formulario();
    f->show();
    f->TShow->stop();
    s.FormReady = true;
    s.vVTTAberto = true;
    // No server here: the token's row is stored nowhere.
    EstadoQuadro().tokens = TTokensVTT([](qint64, const QString &, const QStringList &) { return qint64(1); });
    TNovoToken n;
    n.Nome = QStringLiteral("Orc");
    n.TPINI = QStringLiteral("CRI_40_1");
    n.ALI = QStringLiteral("CRI");
    n.GRD = QStringLiteral("INI_3");
    n.ESPACO = QStringLiteral("1,5");
    n.Ver = QStringLiteral("S");
    const int t = f->CriaToken(n);
    ASSERT_TRUE(TokensVisuais::Item(*f, t));
    v.AvisaVTT(QStringLiteral("INI_3"), QStringLiteral("CRI_40_1"), false, QStringLiteral("Tavro (2º Turno) de Orc"));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Tavro (2º Turno) de Orc"));
    EXPECT_EQ(TokensVisuais::Item(*f, t)->Visual().corBorda.rgba(), 0xFFFFFFFFu);
    EXPECT_TRUE(f->TBorda->isActive());
    v.FechaVTT();
    EXPECT_TRUE(chamadas.contains(QStringLiteral("FecharVTT")));
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(s.vVTTAberto);
    EXPECT_EQ(EstadoQuadro().tokens.Tamanho(), 0);
    Uteis::SetServerCallFake({});
    TabuleiroUi::Destruir();
    EstadoQuadro() = TEstadoQuadro{};
}

// The turn's end reads the movement the board counted: the tracker's line of the turn
// that ends and the sheet's turn end, both through the start-up's hooks to the real board.
TEST_F(ProgramaLigadoTest, TheTurnsEndReadsTheBoardsMovement)
{
    FrmINI = new TFrmINI;
    ASSERT_TRUE(FrmINI->turnos.vizinhos.MovimentoVTT);
    ASSERT_TRUE(TFrmFichas::Ligacoes().turno.Movimento);
    EXPECT_EQ(FrmINI->turnos.vizinhos.MovimentoVTT(), QString());
    EXPECT_FALSE(TFrmFichas::Ligacoes().turno.Movimento().has_value());
    TFrmVTT *f = TabuleiroUi::Formulario();
    f->show();
    f->TShow->stop();
    EstadoQuadro().vVTTAtivo = true;
    f->EdtMov->setText(QStringLiteral("Mov.(x2)   10,50 m"));
    f->findChild<QLabel *>(QStringLiteral("BoxX"))->setText(QStringLiteral("X 7"));
    f->findChild<QLabel *>(QStringLiteral("BoxY"))->setText(QStringLiteral("Y 3"));
    EXPECT_EQ(FrmINI->turnos.vizinhos.MovimentoVTT().toStdString(), "Mov.(x2)   10,50 m");
    EXPECT_EQ(TFrmFichas::Ligacoes().turno.Movimento().value_or(QString()).toStdString(), "Mov.(x2)   10,50 m X 7 Y 3");
    EstadoQuadro().vVTTAtivo = false;
    TabuleiroUi::Destruir();
}

// Feat 635's extra critical dice: one use per choice of the rolled weapon on the feat table
// of a player's character; once for the master's creature.
TEST_F(ProgramaLigadoTest, Feat635CountsTheUsesChosenForTheRolledWeapon)
{
    TEstadoPersonagem &e = EstadoPersonagem();
    const auto talento = [](const char *id, const char *tipo) {
        QStringList l(ColTalento::Colunas);
        l[ColTalento::Id] = QString::fromUtf8(id);
        l[ColTalento::Tipo] = QString::fromUtf8(tipo);
        return l;
    };
    e.talentos = {QStringList(ColTalento::Colunas), talento("635", "Espada Longa"), talento("635", "espada longa"),
                  talento("635", "Arco Curto"), talento("42", "Espada Longa")};
    e.PerAllTal = QStringLiteral("42,635");
    const struct {
        const char *org, *chamador;
        bool mestre;
        const char *tipo;
        int usos;
    } casos[] = {
        {"Ficha", "FrmFichas", false, "002_Espada Longa", 2},
        {"Ficha", "FrmFichas", false, "003_Arco Curto", 1},
        {"Ficha", "FrmFichas", false, "001_Ataque Desarmado", 0},
        {"Forma", "FrmFormas", false, "Espada Longa", 2},
        {"", "FrmINI", true, "000_Garra", 1},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tipo);
        Sessao().OrgPDJ = QString::fromUtf8(c.org);
        Sessao().CallingFormName = QString::fromUtf8(c.chamador);
        Sessao().vMestre = c.mestre;
        EXPECT_EQ(PassosRolar().usos635(QString::fromUtf8(c.tipo)), c.usos);
    }
    e = TEstadoPersonagem{};
}

// The special-attack list of the dice form offers the character's own special attacks, by
// their place in the list the kind set-up reads, and its spell-like abilities; the other
// rolls offer the action the actions form chose.
TEST_F(ProgramaLigadoTest, TheDiceFormListsTheCharactersSpecialAttacksAndTheChosenAction)
{
    ASSERT_TRUE(FrmRolagens);
    TEstadoPersonagem &e = EstadoPersonagem();
    const auto qualidade = [](const char *aq, const char *nome) {
        QStringList l(ColQualidade::Colunas);
        l[ColQualidade::AQ] = QString::fromUtf8(aq);
        l[ColQualidade::Nome] = QString::fromUtf8(nome);
        return l;
    };
    e.qualidadesEspeciais = {qualidade("Q", "Visão no Escuro"), qualidade("A", "Sopro de Fogo"),
                             qualidade("A", "Olhar Petrificante")};
    QStringList magica(ColHabMagica::Colunas);
    magica[ColHabMagica::IdMagia] = QStringLiteral("12");
    e.habilidadesMagicas = {magica};
    const auto tipos = [] {
        QStringList t;
        for (int i = 0; i < FrmRolagens->CmbRola->count(); ++i)
            t << FrmRolagens->CmbRola->itemText(i);
        return t;
    };
    Sessao().OrgPDJ = QStringLiteral("Ficha");
    Sessao().CallingFormName = QStringLiteral("FrmFichas");
    EstadoRolagem().rAcao = 1;
    FrmRolagens->Acao();
    QStringList t = tipos();
    EXPECT_TRUE(t.contains("AE_1 Sopro de Fogo")) << t.join(", ").toStdString();
    EXPECT_TRUE(t.contains("AE_2 Olhar Petrificante")) << t.join(", ").toStdString();
    EXPECT_FALSE(t.contains(QString::fromUtf8("AE_0 Visão no Escuro"))) << "a quality is no attack";
    EXPECT_TRUE(t.contains(QString::fromUtf8("AE_Habilidades Similares à Magia"))) << t.join(", ").toStdString();
    e.habilidadesMagicas.clear();
    FrmRolagens->Acao();
    EXPECT_FALSE(tipos().contains(QString::fromUtf8("AE_Habilidades Similares à Magia")));

    ServicoAcoes().selecionada.ACAO = QStringLiteral("Golpe Atordoante");
    Sessao().CallingFormName = QStringLiteral("FrmAcoes,FrmFichas");
    EstadoRolagem().rAcao = 5;
    FrmRolagens->Acao();
    t = tipos();
    EXPECT_TRUE(t.contains("Golpe Atordoante")) << t.join(", ").toStdString();
    ServicoAcoes().ataqueSurpresa = true;
    EXPECT_TRUE(VizinhosRolagem().acoes.surpresa());
    ServicoAcoes().ataqueSurpresa = false;
    EXPECT_FALSE(VizinhosRolagem().acoes.surpresa());
    ServicoAcoes().selecionada = {};
    e = TEstadoPersonagem{};
}

// The tracker's acting creature reaches the dice form through the bestiary's wiring: its
// special attacks are offered (the Fortitude save in the dice form's code), its feats, size
// and scores are read; an ally rolling reads none of the tracker's.
TEST_F(ProgramaLigadoTest, TheDiceFormReadsTheTrackerCreaturesSpecialsAndFeats)
{
    ASSERT_TRUE(FrmRolagens);
    const auto qualidade = [](const char *aq, const char *nome, const char *teste) {
        QStringList l(ColQualidade::Colunas);
        l[ColQualidade::AQ] = QString::fromUtf8(aq);
        l[ColQualidade::Nome] = QString::fromUtf8(nome);
        l[ColQualidade::Resistencia] = QString::fromUtf8(teste);
        return l;
    };
    // What the tracker's selection of an ogre leaves.
    Selecionado::Reinicia();
    EstadoPersonagem().qualidadesEspeciais = {qualidade("Q", "Visão no Escuro", ""), qualidade("A", "Esmagar", "FOR")};
    CombatenteAtual().talentos = QStringLiteral("81,207");
    CombatenteAtual().tamanho = QStringLiteral("Grande");
    CombatenteAtual().atributos = {21, 8, 15, 6, 10, 7};
    CombatenteAtual().bba = 3;
    Sessao().OrgPDJ.clear();
    Sessao().CallingFormName = QStringLiteral("FrmINI");
    EstadoRolagem().rAcao = 1;
    FrmRolagens->Acao();
    QStringList tipos;
    for (int i = 0; i < FrmRolagens->CmbRola->count(); ++i)
        tipos << FrmRolagens->CmbRola->itemText(i);
    EXPECT_TRUE(tipos.contains("AE_1 Esmagar")) << tipos.join(", ").toStdString();

    ASSERT_TRUE(ListasTipo().especiaisCriatura && ListasBase().talentosCriatura && ListasTipo().criatura &&
                ListasTipo().periciasCriatura);
    EXPECT_EQ(ListasTipo().especiaisCriatura().value(1).value(ColQualidade::Resistencia), "FORT");
    EXPECT_EQ(ListasBase().talentosCriatura(), "81,207");
    EXPECT_EQ(ListasTipo().criatura().tamanho, QString::fromUtf8("Grande"));
    EXPECT_EQ(ListasTipo().criatura().atributos[0], 21);
    EXPECT_EQ(ListasTipo().criatura().bba, 3);

    Sessao().OrgPDJ = QStringLiteral("Aliados");
    EXPECT_TRUE(ListasTipo().especiaisCriatura().isEmpty());
    EXPECT_EQ(ListasBase().talentosCriatura(), "");
    EXPECT_TRUE(ListasTipo().periciasCriatura().isEmpty());
    Selecionado::Reinicia();
    CombatenteAtual() = TCombatenteAtual{};
}

// A creature on the tracker carries the attack entries the bestiary built: the dice form
// offers each attack, and the bestiary's wiring answers the creature's summary and its
// attacks with their totals from the tracker's cells.
TEST_F(ProgramaLigadoTest, TheDiceFormListsATrackerCreaturesAttacks)
{
    ASSERT_TRUE(FrmRolagens);
    BancoMemoria banco;
    QFile schema(QStringLiteral(TAVRO_SOURCE_DIR "/data/schema.sql"));
    ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
    ASSERT_TRUE(banco.ExecDD(QString::fromUtf8(schema.readAll())));
    ASSERT_TRUE(banco.ExecDD(QString::fromUtf8(
        "insert into item (ID, ITEM, QTDD, DANO, DECISIVO, MARGEM, BASE, CATEGORIA, TAMANHO) values "
        "(727, 'Ataque Desarmado', 1, 'd3', 2, '20', 'CC', 'Leve', 'Médio'), "
        "(85, 'Clava Grande', 1, 'd10', 2, '20', 'CC', 'Duas Mãos', 'Médio'), "
        "(57, 'Azagaia', 1, 'd6', 2, '20', 'AA', 'Leve', 'Médio');"
        "insert into dano (ID, \"Médio\", \"Grande\") values (1, '1d3', '1d4'), (2, '1d6', '1d8'), (3, '1d10', '2d8');")));
    Uteis::LimpaCachesRegras();
    FrmINI = new TFrmINI;
    QStringList celulas(44);
    celulas[1] = QStringLiteral("Ogro");
    celulas[6] = QStringLiteral("CRI");
    celulas[9] = QStringLiteral("29");
    celulas[10] = QStringLiteral("16 T:8 S:16");
    celulas[11] = QStringLiteral("-1");
    celulas[13] = QStringLiteral("<AR0>|727||BA|F|-1|0|1.00|||</AR0>|<AR1>|85||BA|F|-1|0|1.50||1|</AR1>|"
                                 "<AR2>|57||BA|D|-1|0|1.00||1|</AR2>|");
    celulas[14] = QStringLiteral("]28:5]");
    celulas[23] = QStringLiteral("449");
    celulas[34] = QStringLiteral("4");
    celulas[35] = QStringLiteral("1");
    celulas[36] = QStringLiteral("1");
    FrmINI->grade.SetSelecionada(FrmINI->grade.Acrescenta(celulas));
    Selecionado::Reinicia();
    CombatenteAtual().tamanho = QStringLiteral("Grande");
    CombatenteAtual().atributos = {21, 8, 15, 6, 10, 7};
    CombatenteAtual().bba = 3;
    Sessao().OrgPDJ.clear();
    Sessao().CallingFormName = QStringLiteral("FrmINI");
    EstadoRolagem().rAcao = 0;
    FrmRolagens->Acao();
    QStringList tipos;
    for (int i = 0; i < FrmRolagens->CmbRola->count(); ++i)
        tipos << FrmRolagens->CmbRola->itemText(i);
    for (const char *t : {"000_Ataque Desarmado", "001_Clava Grande", "002_Azagaia"})
        EXPECT_TRUE(tipos.contains(QString::fromUtf8(t))) << t << ": " << tipos.join(", ").toStdString();

    ASSERT_TRUE(ListasTipo().ataquesCriatura && ListasTipo().resumoCriatura);
    EXPECT_EQ(ListasTipo().ataquesCriatura().value(1).join('|'), QString::fromUtf8("85|Clava Grande|2|d8|2|20|0|7|7|"));
    EXPECT_EQ(ListasTipo().ataquesCriatura().value(2).join('|'), QString::fromUtf8("57|Azagaia|1|d8|2|20|0|1|5|"));
    const QString resumo = ListasTipo().resumoCriatura();
    EXPECT_TRUE(resumo.contains("<FRT>4</FRT>")) << resumo.toStdString();
    EXPECT_TRUE(resumo.contains("<ATQ><AR0>|727||BA|")) << resumo.toStdString();
    EXPECT_TRUE(resumo.contains("<PRC>]28:5]</PRC>")) << resumo.toStdString();

    // An ally rolling reads none of the tracker creature's.
    Sessao().OrgPDJ = QStringLiteral("Aliados");
    EXPECT_TRUE(ListasTipo().ataquesCriatura().isEmpty());
    EXPECT_EQ(ListasTipo().resumoCriatura(), "");
    FrmRolagens->hide();
    Selecionado::Reinicia();
    CombatenteAtual() = TCombatenteAtual{};
    Uteis::LimpaCachesRegras();
}

// The allies page through the program's own wiring: the sheet-form factory makes it, the
// actions form's ally turn end and rebuild reach it, the dice form opens from it on the
// ally, and the result sending and the confirmation read its ally.
TEST_F(ProgramaLigadoTest, TheAlliesPageIsReachedThroughTheStartUpsWiring)
{
    ASSERT_TRUE(FabricaPersonagem().Cria(PaginaPer::Aliados));
    ASSERT_TRUE(FrmAliados);
    EXPECT_EQ(FabricaPersonagem().Formulario(PaginaPer::Aliados), FrmAliados);
    TLigacoesAliados &l = TFrmAliados::Ligacoes();
    const auto turnoAntes = l.Turno;
    l.Turno = [] { return QStringLiteral("ALI_Com_18_7"); };
    int fins = 0;
    TServicosTurno &turno = TFrmFichas::Ligacoes().turno;
    const TServicosTurno servicosTurnoAntes = turno;
    // No server here: the turn's effect reads and expiry answer empty.
    turno.Ativos = [](const QString &) { return QList<QPair<QString, QString>>(); };
    turno.Finalizar = [](int, const QString &, bool) {};
    turno.LogTurn = [](const QString &, const QString &) {};
    turno.EnviaMestre = [&](const QString &texto) {
        if (texto.contains(QStringLiteral("<ALI>Com_18_7</ALI>")))
            ++fins;
    };
    EstadoAliado().chave = QStringLiteral("Com_18_7");
    EstadoAliado().listaTalentos = QStringLiteral("12,40");
    FrmAliados->EdtNome->setText(QStringLiteral("Rex"));
    FrmAliados->EdtPV->setText(QStringLiteral("12"));
    FrmAliados->fonteAliado = QStringLiteral("Companheiro Animal");

    ASSERT_TRUE(Shell::PonteAcoes().Acoes);
    Shell::PonteAcoes().Acoes();
    ASSERT_TRUE(AcoesUi::FrmAcoes);
    TVizinhosFrmAcoes &v = AcoesUi::FrmAcoes->vizinhos;
    EXPECT_TRUE(v.FimTurnoAliados());
    v.Finalizar(FrmAcoesRegras::TFimTurno::Aliado);
    EXPECT_EQ(fins, 1);
    v.MontaAliado();   // nothing loaded yet: no build, no message
    EXPECT_EQ(AcoesUi::FrmAcoes->confirma.NomeAliado(), "Rex");
    EXPECT_TRUE(v.Mostrar(QStringLiteral("FrmAliados")));
    EXPECT_TRUE(FrmAliados->isVisible());

    EXPECT_TRUE(VizinhosRolagem().aliados.existe());
    EXPECT_TRUE(VizinhosRolagem().aliados.fimTurno());
    EXPECT_EQ(Envio::VizinhosEnvio().talentosAliado(), "12,40");
    EXPECT_EQ(Envio::VizinhosEnvio().pvAliado(), "12");
    EXPECT_EQ(Envio::VizinhosEnvio().secaoAliado(), "Companheiro Animal");

    // The dice form from the page works on the ally.
    ASSERT_TRUE(FrmRolagens);
    FrmAliados->BtnRolaClick();
    EXPECT_EQ(Sessao().CallingFormName, "FrmAliados");
    EXPECT_EQ(Sessao().OrgPDJ, "Aliados");
    EXPECT_TRUE(FrmRolagens->isVisible());
    FrmRolagens->hide();

    // A confirmed blow through the damage form's hooks, and the master's order through the
    // sheet's dispatcher, set this ally's hit points.
    EstadoAliado().pvMaximo = 12;
    FrmAliados->EdtPV->setText(QStringLiteral("8/12"));
    ASSERT_TRUE(Recepcao::VizinhosDano().decisao.gravaAliado);
    EXPECT_TRUE(Recepcao::VizinhosDano().decisao.gravaAliado(QStringLiteral("5")));
    EXPECT_EQ(FrmAliados->EdtPV->text(), "5/12");
    EXPECT_EQ(Recepcao::VizinhosDano().decisao.pvAliado(), "5/12");
    if (FrmFichas || FabricaPersonagem().Cria(PaginaPer::Ficha)) {
        ASSERT_TRUE(FrmFichas->Canal().Vizinhos().PVAliado);
        FrmFichas->Canal().Vizinhos().PVAliado(QStringLiteral("Rex"), QStringLiteral("4"));
        EXPECT_EQ(FrmAliados->EdtPV->text(), "4/12");
        EXPECT_EQ(FrmFichas->Jogo().Vizinhos().ChaveAliado(), "Com_18_7");
        EXPECT_EQ(FrmFichas->Jogo().Vizinhos().PVAliado(), "4/12");
        // The master's order names the ally by its name: the favourite becomes current.
        ASSERT_TRUE(FrmFichas->Canal().Vizinhos().RecuperaAliado && FrmFichas->Canal().Vizinhos().NomeAliado);
        EXPECT_FALSE(FrmFichas->Canal().Vizinhos().RecuperaAliado(QStringLiteral("Ninguém")));
        Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("G"), QStringLiteral("PetFavorito"), QStringLiteral("Companheiro"),
                        QStringLiteral("Companheiro Animal"));
        Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("G"), QStringLiteral("Companheiro Animal"), QStringLiteral("Nome"),
                        QStringLiteral("Rex"));
        Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("G"), QStringLiteral("Companheiro Animal"), QStringLiteral("vTPINI"),
                        QStringLiteral("Cmp_5_7"));
        EXPECT_TRUE(FrmFichas->Canal().Vizinhos().RecuperaAliado(QStringLiteral("Rex (ferido)")));
        EXPECT_EQ(EstadoAliado().chave, "Cmp_5_7");
        EXPECT_EQ(FrmAliados->tipoAliado, "Companheiro");
        EXPECT_EQ(FrmFichas->Canal().Vizinhos().NomeAliado(QStringLiteral("Cmp_5_7")), "Rex");
        Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("E"), QStringLiteral("PetFavorito"), QString());
        Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("E"), QStringLiteral("Companheiro Animal"), QString());
        EstadoAliado().chave = QStringLiteral("Com_18_7");
        delete FrmFichas;
        FrmFichas = nullptr;
    }
    EstadoCriatura() = TEstadoCriatura{};

    // The dice form and the actions read the ally's table, summary, feats and skill 2
    // while it acts, and the tracker's otherwise.
    EstadoAliado().ataques = {QStringList{"85", "Mordida", "1", "d6", "2", "20", "0", "3", "1", ""}};
    EstadoAliado().resumo = QStringLiteral("<NM>Rex</NM><BBA>2</BBA><TAM>Médio</TAM>");
    EstadoAliado().similaresMagia = true;
    (*FrmAliados->Pericias())[2][0] = QStringLiteral("2");
    (*FrmAliados->Pericias())[2][3] = QStringLiteral("5");
    Sessao().OrgPDJ = QStringLiteral("Aliados");
    EXPECT_EQ(VizinhosRolagem().aliados.ataques(), QStringList{"Mordida"});
    EXPECT_TRUE(VizinhosRolagem().aliados.similaresMagia());
    EXPECT_EQ(ListasTipo().resumoCriatura(), EstadoAliado().resumo);
    EXPECT_EQ(ListasTipo().ataquesCriatura().value(0).value(1), "Mordida");
    EXPECT_EQ(ListasTipo().criatura().bba, 2);
    EXPECT_EQ(ListasBase().talentosCriatura(), "12,40");
    EXPECT_EQ(AcoesUi::FrmAcoes->confirma.Pericia2Criatura(), 5);
    Sessao().OrgPDJ = QStringLiteral("Ficha");
    Sessao().CallingFormName = QStringLiteral("FrmFichas");
    EXPECT_EQ(ListasTipo().resumoCriatura(), "");
    EXPECT_EQ(AcoesUi::FrmAcoes->confirma.Pericia2Criatura(), 0);
    // The test form's outcomes recover a favourite through the same page.
    ASSERT_TRUE(Recepcao::VizinhosDesfechoJogador().recuperaAliado);
    EXPECT_FALSE(Recepcao::VizinhosDesfechoJogador().recuperaAliado(QStringLiteral("Ninguém")));

    l.Turno = turnoAntes;
    turno = servicosTurnoAntes;
    EstadoAliado() = TEstadoAliado{};
    delete AcoesUi::FrmAcoes;
    AcoesUi::FrmAcoes = nullptr;
    delete FrmAliados;
}

// The weapon base set-up reads the character's level in a class (a monk's unarmed damage);
// an ability test counts the ability's modifier alone.
TEST_F(ProgramaLigadoTest, TheRollSetUpReadsTheCharactersClassLevels)
{
    TPersonagemRegras &r = PersonagemRegras();
    const auto antes = r.niveisClasse;
    QStringList monge(ColResumoClasse::Colunas), guerreiro(ColResumoClasse::Colunas);
    monge[ColResumoClasse::ID] = QStringLiteral("90");
    monge[ColResumoClasse::NV] = QStringLiteral("7");
    guerreiro[ColResumoClasse::ID] = QStringLiteral("9");
    guerreiro[ColResumoClasse::NV] = QStringLiteral("2");
    r.niveisClasse = {antes.value(0), guerreiro, monge};
    TFontesBase fontes;
    EXPECT_EQ(fontes.NivelClasse(QStringLiteral("90")), 7);
    EXPECT_EQ(fontes.NivelClasse(QStringLiteral("9")), 2);
    EXPECT_EQ(fontes.NivelClasse(QStringLiteral("12")), 0);
    r.niveisClasse = antes;
}

// An effect on all tests ("<TT>") writes a "<HAB>" row for a player character: the roll
// set-up's ability tests add it, and only the open character's.
TEST_F(ProgramaLigadoTest, AnAllTestsBonusReachesTheCharactersAbilityTests)
{
    BancoMemoria banco;
    QFile schema(QStringLiteral(TAVRO_SOURCE_DIR "/data/schema.sql"));
    ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
    ASSERT_TRUE(banco.ExecDD(QString::fromUtf8(schema.readAll())));
    ASSERT_TRUE(banco.ExecDD(QStringLiteral("insert into bonus (ID, BONUS, ABREV, SURPRESA, TOQUE, ACUMULA) values "
                                            "(0,'Cumulativo','CUM','1','1','1'), (9,'Moral','MOR','1','1','0');"
                                            "insert into magias (ID, MAGIA) values (3, 'Oração');")));
    Uteis::LimpaCachesRegras();
    EstadoBeneficios() = TEstadoBeneficios();
    Sessao().vID_CMP = QStringLiteral("0");
    Sessao().vID_PER = QStringLiteral("7");
    EXPECT_EQ(TFontesTipo().Teste().bonusHabilidade, 0);
    Uteis::SetBEN(QStringLiteral("<HAB>"), QStringLiteral("1"), QStringLiteral("BC"), QStringLiteral("MOR"),
                  QStringLiteral("2"), QStringLiteral("P"), QStringLiteral("MAG_3"), QStringLiteral("PDJ_7"), 0);
    Uteis::SetBEN(QStringLiteral("<HAB>"), QStringLiteral("1"), QStringLiteral("BC"), QStringLiteral("MOR"),
                  QStringLiteral("5"), QStringLiteral("P"), QStringLiteral("MAG_3"), QStringLiteral("PDJ_8"), 0);
    EXPECT_EQ(TFontesTipo().Teste().bonusHabilidade, 2) << Uteis::ErrorBuffer().toStdString();
    Sessao().vID_PER = QStringLiteral("8");
    EXPECT_EQ(TFontesTipo().Teste().bonusHabilidade, 5);
    Uteis::LimpaCachesRegras();
    EstadoBeneficios() = TEstadoBeneficios();
}

// Action 114 asks for initiative: the actions form steps aside and the dice form opens on
// the initiative roll, for the player's character or, for the master, from the tracker.
TEST_F(ProgramaLigadoTest, AnActionAskingForInitiativeOpensTheInitiativeRoll)
{
    ASSERT_TRUE(FrmRolagens);
    ASSERT_TRUE(Shell::PonteAcoes().Acoes);
    auto *acoes = static_cast<TFrmAcoes *>(Shell::PonteAcoes().Acoes());
    ASSERT_TRUE(acoes);
    acoes->show();
    acoes->TShow->stop();  // its listing needs the rules database, not this test
    TVizinhosAcoes &va = ServicoAcoes().vizinhos;
    va.EscondeAcoes();
    EXPECT_FALSE(acoes->isVisible());

    // The second time the dice form is still open on another roll.
    FrmRolagens->hide();
    for (const bool mestre : {false, true}) {
        SCOPED_TRACE(mestre);
        {
            const QSignalBlocker semEventos(FrmRolagens->CmbRola);
            FrmRolagens->CmbRola->clear();
        }
        TSessao &s = Sessao();
        s.vMestre = mestre;
        s.vPDJ = !mestre;
        s.CallingFormName = QStringLiteral("FrmFichas");
        s.OrgPDJ.clear();
        EstadoRolagem().rAuto = QStringLiteral("Ataque");
        va.RolaIniciativa();
        EXPECT_TRUE(FrmRolagens->isVisible());
        EXPECT_EQ(s.vAguardando, "Iniciativa");
        EXPECT_EQ(s.CallingFormName, mestre ? "FrmINI" : "FrmFichas");
        if (!mestre) {
            EXPECT_EQ(s.OrgPDJ, "Ficha");
        }
        ESPERA_IGUAL(FrmRolagens->CmbRola->currentText(), QStringLiteral("Iniciativa"), 5000);
    }
    FrmRolagens->hide();
}

// The program's own module and calls against a loopback stand-in for the server.
struct ProgramaServidorFalso {
    FakeServer srv;
    QTemporaryDir pasta;
    QString pastaBanco = TFrmModulo::PastaBanco();
    QVector<QStringList> alvos = vAlvos();
    ProgramaServidorFalso()
    {
        TFrmModulo::PastaBanco() = pasta.path();
        TSessao &s = Sessao();
        s.vServidor = srv.endereco();
        s.vToken = QStringLiteral("tok");
        s.vID_CMP = QStringLiteral("3");
        Uteis::RecriaModulo();
    }
    ~ProgramaServidorFalso()
    {
        vAlvos() = alvos;
        TFrmModulo::PastaBanco() = pastaBanco;
        Uteis::RecriaModulo();
    }
    // The live-channel sends, "TP DEST ID_GRP ID_DEST COMMAND".
    QStringList canal() const
    {
        QStringList l;
        for (const Pedido &p : srv.pedidos)
            if (p.nomeMetodo() == "CallBack") {
                const QJsonArray a = p.parametros();
                l << QStringList{a[0].toString(), a[1].toString(), a[2].toString(), a[3].toString(), a[4].toString()}
                         .join(' ');
            }
        return l;
    }
};

QStringList ProgramaAlvo(const char *nome, const char *tipo, const char *id)
{
    QStringList l(ColAlvo::Colunas);
    l[ColAlvo::NOME] = QString::fromUtf8(nome);
    l[ColAlvo::TIPO] = QString::fromUtf8(tipo);
    l[ColAlvo::ID_PER] = QString::fromUtf8(id);
    return l;
}

// A cast goes out through the page's delivery: a fear spell with no dice reaches each
// marked target as one spell effect record (the closing row sends nothing), a damage spell
// opens the dice form filled for its roll. Only the server link is fake.
TEST_F(ProgramaLigadoTest, ACastIsDeliveredToItsMarkedTargetsOrToTheDiceForm)
{
    ASSERT_TRUE(FabricaPersonagem().Cria(PaginaPer::Magias));
    ASSERT_TRUE(FrmMagias);
    ASSERT_TRUE(FrmRolagens);
    ProgramaServidorFalso servidor;
    QTemporaryDir dir;
    const QString copia = CopiaBancoRegras(dir);
    ASSERT_FALSE(copia.isEmpty());
    BancoMemoria banco(copia);
    Uteis::LimpaCachesRegras();
    TSessao &s = Sessao();
    s.vID_PER = QStringLiteral("7");
    s.CallingFormName = QStringLiteral("FrmFichas");
    EstadoPersonagem().PerNome = QStringLiteral("Lia </ALV><RET>MST</RET>");
    struct Devolve {
        ~Devolve() { EstadoPersonagem() = TEstadoPersonagem{}; }
    } devolve;
    // The page's target grid as the target list fills it (the list itself is the server's).
    const auto grade = [](const QList<QStringList> &linhas) {
        QTableWidget *g = FrmMagias->GridPlays;
        g->setRowCount(int(linhas.size()));
        for (int r = 0; r < linhas.size(); ++r)
            for (int c = 0; c < 5; ++c)
                g->setItem(r, c, new QTableWidgetItem(linhas[r].value(c)));
    };
    // "Causar Medo": Will, partial, no dice, spell resistance not rolled.
    FrmMagias->MontaHSM(QStringLiteral("153"), QStringLiteral("8"), QStringLiteral("5"));
    ASSERT_TRUE(FrmMagias->Aberta().alvos);
    grade({{"»", "Goblin", "CRI", "0", "3"}, {"", "Kel", "PDJ", "9", ""}, {"»", "Lobo", "ALI", "8", "4"},
           {"»", "Outros/Objetos", "", "", ""}});
    ASSERT_EQ(FrmMagias->AlvosMarcados().size(), 3);
    const int cd = FrmMagias->Aberta().cd;
    MagiasUi::EntregaMagia({}, false);
    const QStringList enviados = servidor.canal();
    ASSERT_EQ(enviados.size(), 2) << enviados.join('\n').toStdString();
    EXPECT_TRUE(enviados[0].startsWith("E MST 3 0 |MST|MAG|")) << enviados[0].toStdString();
    EXPECT_TRUE(enviados[1].startsWith("E PDJ 3 8 |8|MAG|")) << enviados[1].toStdString();
    const Registro::TRegistro r = Registro::Ler(Canal::RestauraBarras(enviados[0].section(' ', 4)));
    EXPECT_EQ(r.especie, Registro::TEspecie::Magia);
    EXPECT_EQ(r.alvo, "Goblin");
    EXPECT_EQ(r.atacante, "Lia </ALV><RET>MST</RET>");
    EXPECT_EQ(r.retorno, "7");
    EXPECT_EQ(r.posicao, "3");
    EXPECT_EQ(r.id, "153");
    EXPECT_TRUE(r.beneficios.startsWith("<BC>|<STS>126|<ALV>1|")) << r.beneficios.toStdString();
    EXPECT_TRUE(r.beneficios.contains("<ROD>")) << r.beneficios.toStdString();
    EXPECT_TRUE(r.fracasso.startsWith("<BC>|<STS>127|<ALV>1|")) << r.fracasso.toStdString();
    EXPECT_EQ(r.salvamento.tipo, "VON");
    EXPECT_EQ(r.salvamento.cd, cd);
    EXPECT_EQ(r.salvamento.efeito, "Parcial");
    EXPECT_EQ(Registro::Ler(Canal::RestauraBarras(enviados[1].section(' ', 4))).posicao, "4");
    EXPECT_EQ(r.bando, 1);
    // Units of a war band asked on the page go with every record of the cast.
    servidor.srv.pedidos.clear();
    FrmMagias->perguntouBando = true;
    Sessao().vQtdGrupo = 4;
    MagiasUi::EntregaMagia({}, false);
    ASSERT_EQ(servidor.canal().size(), 2);
    for (const QString &e : servidor.canal())
        EXPECT_EQ(Registro::Ler(Canal::RestauraBarras(e.section(' ', 4))).bando, 4) << e.toStdString();
    FrmMagias->perguntouBando = false;
    Sessao().vQtdGrupo = 0;

    // "Coroa da Glória" on the caster: the spell's action applied at once, nothing sent.
    servidor.srv.pedidos.clear();
    FrmMagias->MontaHSM(QStringLiteral("5"), QStringLiteral("8"), QStringLiteral("5"));
    grade({{"»", "Goblin", "CRI", "0", "3"}});
    MagiasUi::EntregaMagia({}, false);
    EXPECT_TRUE(servidor.canal().isEmpty()) << servidor.canal().join('\n').toStdString();
    EXPECT_EQ(ServicoAcoes().selecionada.ID, "5005");
    EXPECT_EQ(ServicoAcoes().selecionada.ORG, "MAG_5");
    EXPECT_EQ(ServicoAcoes().selecionada.ACAO, "Coroa da Glória (Magia)");
    EXPECT_EQ(ServicoAcoes().selecionada.modoDono, "P");
    EXPECT_TRUE(Sessao().vBENEFICIOS.isEmpty());
    EXPECT_FALSE(FrmRolagens->isVisible());

    // "Mísseis Mágicos": damage, so the dice form opens on other rolls with its dice, the
    // targets marked there as on the page.
    servidor.srv.pedidos.clear();
    FrmMagias->MontaHSM(QStringLiteral("426"), QStringLiteral("8"), QStringLiteral("5"));
    grade({{"»", "Goblin", "CRI", "0", "3"}});
    // The campaign's target list as the server holds it, for the dice form's own grid.
    servidor.srv.handler = [](const Pedido &p) {
        if (p.corpo.contains("alvos"))
            return Resposta::resultado(QStringLiteral("<Reg_0001><NOME>Goblin</NOME><TIPO>CRI</TIPO><ID_PER>0</ID_PER>"
                                                      "<POS>3</POS><ALI>I</ALI></Reg_0001>"));
        return Resposta::resultado("");
    };
    MagiasUi::EntregaMagia({}, false);
    EXPECT_TRUE(servidor.canal().isEmpty());
    EXPECT_TRUE(FrmRolagens->isVisible());
    EXPECT_EQ(EstadoRolagem().rAcao, Categoria::Outras);
    EXPECT_TRUE(FrmRolagens->MenResult->toPlainText().contains("1d4+1")) << FrmRolagens->MenResult->toPlainText().toStdString();
    EXPECT_TRUE(FrmRolagens->RbNao->isChecked());
    EXPECT_FALSE(Sessao().vMontando);
    EXPECT_TRUE(Magias::ChamadoPor(Sessao().CallingFormName, "FrmMagias"));
    EXPECT_GT(FrmRolagens->GridPlays->rowCount(), 0);
    for (int l = 0; l < FrmRolagens->GridPlays->rowCount(); ++l)
        EXPECT_EQ(FrmRolagens->GridPlays->item(l, 0)->text(), "»") << l;
    FrmRolagens->hide();

    // "Alinhar Arma": the weapon panel shows; its button gives the weapon to each marked row.
    servidor.srv.pedidos.clear();
    FrmMagias->MontaHSM(QStringLiteral("101"), QStringLiteral("8"), QStringLiteral("5"));
    grade({{"»", "Goblin", "CRI", "0", "3"}, {"", "Kel", "PDJ", "9", ""}, {"»", "Lobo", "ALI", "8", "4"}});
    MagiasUi::EntregaMagia({}, false);
    EXPECT_TRUE(servidor.canal().isEmpty());
    ASSERT_TRUE(FrmMagias->PArma->isVisibleTo(FrmMagias));
    ASSERT_GT(FrmMagias->PArma->CmbArma->count(), 50);
    FrmMagias->PArma->CmbArma->setCurrentText(QStringLiteral("Espada Longa"));
    FrmMagias->PArma->EdtDD->setText(QStringLiteral("1"));
    FrmMagias->PArma->CmbDD->setCurrentText(QStringLiteral("d8"));
    FrmMagias->PArma->RbTok->setChecked(true);
    FrmMagias->PArma->BtnSetATQ->click();
    const QStringList armas = servidor.canal();
    ASSERT_EQ(armas.size(), 2) << armas.join('\n').toStdString();
    EXPECT_TRUE(armas[0].startsWith("E MST 3 0 |MAG|ARMA|")) << armas[0].toStdString();
    EXPECT_TRUE(armas[1].startsWith("E PDJ 3 8 |MAG|ARMA|")) << armas[1].toStdString();
    const Canal::TComando arma = Canal::TComando::Ler(Canal::RestauraBarras(armas[0].section(' ', 4)));
    EXPECT_EQ(arma.Tag("ALV"), "Goblin");
    EXPECT_EQ(arma.Tag("RET"), "7");
    EXPECT_EQ(arma.Tag("ID"), "101");
    EXPECT_TRUE(arma.Tag("BEN").startsWith("<ID_ARM>72</ID_ARM><NM_ARM>Espada Longa</NM_ARM><NC>5</NC><QTD>1</QTD>"
                                           "<DD>d8</DD>"))
        << arma.Tag("BEN").toStdString();
    EXPECT_TRUE(arma.Tag("BEN").endsWith("|TQ|")) << arma.Tag("BEN").toStdString();
    // A count that is no number is refused beside its field, and nothing goes out.
    servidor.srv.pedidos.clear();
    FrmMagias->PArma->EdtDD->setText(QStringLiteral("x"));
    FrmMagias->PArma->BtnSetATQ->click();
    EXPECT_TRUE(servidor.canal().isEmpty());
    EXPECT_FALSE(Campos::Motivo(FrmMagias->PArma->EdtDD).isEmpty());

    // "Espada Sagrada" holds "<ALV>0": the caster's own weapon, applied as the spell's action,
    // and the dice form opened on the attacks; nothing sent.
    servidor.srv.pedidos.clear();
    FrmMagias->MontaHSM(QStringLiteral("360"), QStringLiteral("8"), QStringLiteral("5"));
    grade({{"»", "Goblin", "CRI", "0", "3"}});
    MagiasUi::EntregaMagia({}, false);
    ASSERT_TRUE(FrmMagias->PArma->isVisibleTo(FrmMagias));
    EXPECT_EQ(FrmMagias->PArma->CmbAC->currentText(), "5");
    EXPECT_EQ(FrmMagias->PArma->EdtDD->text(), "");
    FrmMagias->PArma->EdtDD->setText(QStringLiteral("2"));
    FrmMagias->PArma->BtnSetATQ->click();
    EXPECT_TRUE(servidor.canal().isEmpty()) << servidor.canal().join('\n').toStdString();
    EXPECT_EQ(ServicoAcoes().selecionada.ID, "5360");
    EXPECT_EQ(ServicoAcoes().selecionada.ORG, "MAG_360");
    // Kept as the character's weapon spell, which the dice form's attacks offer.
    EXPECT_TRUE(EstadoPersonagem().comandoMagiaArma.contains("<NM_ARM>")) << EstadoPersonagem().comandoMagiaArma.toStdString();
    EXPECT_TRUE(FrmRolagens->isVisible());
    EXPECT_EQ(EstadoRolagem().rAcao, Categoria::Ataques);
    EXPECT_FALSE(Sessao().vMontando);
    FrmRolagens->hide();
    delete FrmMagias;
}

// A component row of the opened spell opens the items form ready to buy it: a piece in the
// number one cast spends, an item with charges once with its charges field.
TEST_F(ProgramaLigadoTest, AComponentRowOpensTheItemsFormReadyToBuyIt)
{
    ASSERT_TRUE(FabricaPersonagem().Cria(PaginaPer::Magias));
    ASSERT_TRUE(FrmMagias);
    ProgramaServidorFalso servidor;
    QTemporaryDir dir;
    const QString copia = CopiaBancoRegras(dir);
    ASSERT_FALSE(copia.isEmpty());
    BancoMemoria banco(copia);
    Uteis::LimpaCachesRegras();
    Sessao().CallingFormName = QStringLiteral("FrmFichas");
    FrmMagias->MontaHSM(QStringLiteral("426"), QStringLiteral("8"), QStringLiteral("5"));
    QTableWidget *g = FrmMagias->GridComp;
    g->setRowCount(3);
    const QStringList poção = {"304", "Poção de Curar Ferimentos Leves", "50", "0,1", "1", "3"};
    const QStringList cajado = {"523", "Cajado da Abjuração", "0", "5", "50", "3"};
    for (int c = 0; c < 6; ++c) {
        g->setItem(1, c, new QTableWidgetItem(poção[c]));
        g->setItem(2, c, new QTableWidgetItem(cajado[c]));
    }
    FrmMagias->show();
    emit g->cellClicked(1, 1);
    ASSERT_TRUE(FrmItens);
    EXPECT_TRUE(FrmItens->isVisible());
    EXPECT_FALSE(FrmMagias->isVisible());
    EXPECT_EQ(FrmItens->EdtItem->text(), "Poção de Curar Ferimentos Leves");
    EXPECT_EQ(FrmItens->EdtITMQDT->text(), "3");
    EXPECT_EQ(FrmItens->EdtITMNota->text(), "Comp. Mísseis Mágicos");
    EXPECT_EQ(FrmItens->CmbITMTp->currentText(), "C - Comprado");
    EXPECT_EQ(FrmItens->CmbITMTp->count(), 3);
    EXPECT_TRUE(FrmItens->Comprando());
    EXPECT_FALSE(FrmItens->BtnSetITM->isHidden());
    EXPECT_TRUE(FrmItens->LayITMCGs->isHidden());

    FrmMagias->show();
    emit g->cellClicked(2, 4);
    EXPECT_EQ(FrmItens->EdtItem->text(), "Cajado da Abjuração");
    EXPECT_EQ(FrmItens->EdtITMQDT->text(), "1");
    EXPECT_EQ(FrmItens->EdtITMCGs->text(), "50");
    EXPECT_FALSE(FrmItens->LayITMCGs->isHidden());
    EXPECT_EQ(FrmItens->LbITMCGs->text(), "Cargas");
    FrmItens->hide();
    delete FrmMagias;
}

// The master's initiative roll asks each marked player, and an ally's owner for the ally:
// only the server link is fake.
TEST_F(ProgramaLigadoTest, TheInitiativeRequestsGoToThePlayersAndTheAlliesOwners)
{
    ASSERT_TRUE(FrmRolagens);
    ProgramaServidorFalso servidor;
    Sessao().vMestre = true;
    // An ally's entry holds its owner's character id (the ally key's last part).
    vAlvos() = {ProgramaAlvo("Orc", "CRI", "0"), ProgramaAlvo("Lia", "PDJ", "7"), ProgramaAlvo("Lobo", "ALI", "7"),
                ProgramaAlvo("Kel", "PDJ", "8"), ProgramaAlvo("Ayla", "PDJ", "5")};
    QTableWidget *g = FrmRolagens->GridPlays;
    g->setRowCount(5);
    // With every target shown, a player's character comes from the campaign's characters,
    // named with its player: its id finds it on the list.
    const char *linhas[][4] = {{"»", "Orc", "CRI", "0"},  {"»", "Lia", "PDJ", "7"}, {"»", "Lobo", "ALI", "7"},
                               {"", "Kel", "PDJ", "8"},   {"»", "Ayla (Bruno)", "PDJ", "5"}};
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 4; ++c)
            g->setItem(r, c, new QTableWidgetItem(QString::fromUtf8(linhas[r][c])));

    Envio::VizinhosEnvio().pedidosIniciativa();
    // The creature is the master's to roll: nobody is told it was not asked.
    ASSERT_TRUE(Mensagem);
    EXPECT_FALSE(Mensagem->isVisible() && Mensagem->LbPergunta->text().contains("Orc"))
        << Mensagem->LbPergunta->text().toStdString();
    EXPECT_FALSE(Mensagem->isVisible() && Mensagem->LbPergunta->text().contains("Ayla"))
        << Mensagem->LbPergunta->text().toStdString();
    EXPECT_EQ(servidor.canal(), (QStringList{"E PDJ 3 7 |7|INI|", "E ALI 3 7 |7|INI|", "E PDJ 3 5 |5|INI|"}));
    g->setRowCount(0);
}


// A critical of the attack the character took feat 635 for rolls its extra d6 dice, once per
// use chosen for that weapon, through the roll button and the sending of the record.
TEST_F(ProgramaLigadoTest, Feat635AddsItsDiceToACriticalOfTheRolledWeapon)
{
    ASSERT_TRUE(FrmRolagens);
    ProgramaServidorFalso servidor;
    TSessao &s = Sessao();
    s.OrgPDJ = QStringLiteral("Ficha");
    s.CallingFormName = QStringLiteral("FrmFichas");
    s.vPDJ = true;
    s.vID_PER = QStringLiteral("7");
    vAlvos() = {ProgramaAlvo("Orc", "CRI", "0")};
    TEstadoPersonagem &e = EstadoPersonagem();
    QStringList talento(ColTalento::Colunas);
    talento[ColTalento::Id] = QStringLiteral("635");
    talento[ColTalento::Tipo] = QStringLiteral("Espada");
    e.talentos = {QStringList(ColTalento::Colunas), talento, talento};
    e.PerAllTal = QStringLiteral("635");
    Uteis::SetDiceSource([](int faces) { return faces == 20 ? 20 : 1; });
    struct Devolve {
        ~Devolve()
        {
            Uteis::SetDiceSource({});
            EstadoPersonagem() = TEstadoPersonagem{};
            EstadoRolagem() = TEstadoRolagem{};
        }
    } devolve;

    TFrmRolagens *f = FrmRolagens;
    f->LayRola->show();
    f->LbTipo->setText(QStringLiteral("Arma:"));
    f->CmbRola->clear();
    f->CmbRola->addItem(QStringLiteral("001_Espada"));
    f->CmbRola->setCurrentIndex(0);
    f->LayBase->hide();
    f->LayAlvos->show();
    f->GridPlays->setRowCount(1);
    f->GridPlays->setColumnCount(6);
    for (int c = 0; c < 6; ++c)
        f->GridPlays->setItem(0, c, new QTableWidgetItem(c == 0 ? QStringLiteral("»") : c == 1 ? QStringLiteral("Orc") : QString()));
    EstadoRolagem().UltimoAlvo = QStringLiteral("Orc");
    f->Dados[1].qd->setText(QStringLiteral("1"));  // d20
    f->Dados[1].sd->setText(QStringLiteral("5"));
    f->Dados[4].qd->setText(QStringLiteral("1"));  // d8
    f->Dados[4].sd->setText(QStringLiteral("3"));
    f->Dados[5].qd->setText(QStringLiteral("1"));  // d6: the weapon's extra die
    TArmaRolagem &a = EstadoRolagem().arma;
    a.sMARGEM = QStringLiteral("19");
    a.sDECISIVO = QStringLiteral("2");
    a.sQTDD = QStringLiteral("1");
    a.sDANO = QStringLiteral("3");
    a.sDADO = QStringLiteral("d8");
    a.TpArma = QStringLiteral("Cortante");
    f->BtnSortClick();

    const QStringList memo = f->MenResult->toPlainText().split('\n');
    QString critico;
    for (const QString &l : memo)
        if (l.startsWith(QString::fromUtf8("Dano Crítico: ")))
            critico = l;
    // The d6 row's own die and one more for each of the two uses.
    EXPECT_TRUE(critico.contains("1d6(1,1,1)")) << memo.join(" / ").toStdString();
    const QStringList canal = servidor.canal();
    ASSERT_EQ(canal.size(), 1) << canal.join(" / ").toStdString();
    EXPECT_TRUE(canal[0].startsWith("E MST 3 0 ")) << canal[0].toStdString();
    EXPECT_TRUE(canal[0].contains("<DC>")) << canal[0].toStdString();
    f->GridPlays->setRowCount(0);
    f->hide();
}


// A player's disarm aimed at the master's combatant: the tracker's own game commands take
// it and open the master's dice form on the attack of opportunity, then the opposed roll.
TEST_F(ProgramaLigadoTest, ADisarmOnTheMastersCombatantOpensHisDiceFormFromTheTracker)
{
    ASSERT_TRUE(FrmRolagens);
    FrmINI = new TFrmINI;  // as the campaign form's tracker button makes it
    FrmRolagens->hide();
    Sessao().vRemetente = TRemetente{QStringLiteral("1"), true, true};
    const QString texto = QStringLiteral("|MST|ATQ|<ALV>Orc</ALV><ATC>Lia</ATC><DSA>15</DSA><RET>7</RET>");
    FrmINI->jogo.Executa(Canal::TComando::Ler(texto));
    EXPECT_TRUE(FrmRolagens->isVisible());
    EXPECT_EQ(Sessao().CallingFormName, "FrmINI");
    EXPECT_EQ(Sessao().vAguardando, "Desarme");
    EXPECT_EQ(EstadoRolagem().rAuto, "AtaqueOP") << "no improved disarm: the target has its attack of opportunity";
    EXPECT_TRUE(Sessao().vCallDano.contains("<DSA>15</DSA>")) << Sessao().vCallDano.toStdString();
    FrmRolagens->hide();
}


// The master rolls a Will save from the tracker for a marked creature and a marked player:
// the roll is keyed by the acting row, the summary panel opens out, the player's old answer
// goes while the creature's new result is written, and the player is asked; an unmarked
// player keeps his answer and is asked nothing. Only the server link is fake.
TEST_F(ProgramaLigadoTest, AMastersTestFromTheTrackerClearsTheAnswersItAsksAgain)
{
    ASSERT_TRUE(FrmRolagens);
    ProgramaServidorFalso servidor;
    TSessao &s = Sessao();
    s.vMestre = true;
    s.CallingFormName = QStringLiteral("FrmINI");
    FrmINI = new TFrmINI;  // as the campaign form's tracker button makes it
    TGradeIniciativa &g = FrmINI->grade;
    const auto linha = [&](const char *nome, const char *tp, const char *id, const char *teste) {
        QStringList c(44);
        c[ColunaGrade::Nome] = c[ColunaGrade::Desconhecido] = QString::fromUtf8(nome);
        c[ColunaGrade::TP] = QString::fromUtf8(tp);
        c[ColunaGrade::ID] = QString::fromUtf8(id);
        c[ColunaGrade::TST] = QString::fromUtf8(teste);
        c[ColunaGrade::Von] = QStringLiteral("2");
        c[ColunaGrade::SAB] = QStringLiteral("12");
        return g.Acrescenta(c);
    };
    const int orc = linha("Orc", "CRI", "MON_1", "14");
    const int lia = linha("Lia", "PDJ", "7", "17");
    const int kel = linha("Kel", "PDJ", "8", "11");
    g.SetCell(ColunaGrade::Ind, orc, QStringLiteral("»"));
    vAlvos() = {ProgramaAlvo("Orc", "CRI", "0"), ProgramaAlvo("Lia", "PDJ", "7"), ProgramaAlvo("Kel", "PDJ", "8")};
    Uteis::SetDiceSource([](int) { return 10; });
    struct Devolve {
        ~Devolve()
        {
            Uteis::SetDiceSource({});
            EstadoRolagem() = TEstadoRolagem{};
        }
    } devolve;

    TFrmRolagens *f = FrmRolagens;
    EstadoRolagem().rAcao = 2;
    f->LayRola->show();
    f->CmbRola->clear();
    f->CmbRola->addItem(QStringLiteral("Teste de Vontade"));
    f->CmbRola->setCurrentIndex(0);
    f->LayBase->hide();
    f->LayAlvos->show();
    f->GridPlays->setRowCount(3);
    f->GridPlays->setColumnCount(6);
    const char *marcas[][2] = {{"»", "Orc"}, {"»", "Lia"}, {"", "Kel"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 6; ++c)
            f->GridPlays->setItem(r, c, new QTableWidgetItem(c < 2 ? QString::fromUtf8(marcas[r][c]) : QString()));
    f->BtnSortClick();

    EXPECT_EQ(EstadoRolagem().uRola, Rolagem::ChaveRolagem(2, 0, -1, orc));
    EXPECT_EQ(FrmINI->LayResumo->maximumHeight(), 250);
    EXPECT_EQ(g.Cell(ColunaGrade::TST, orc), "13") << "10 on the die, base 2 and Wisdom +1";
    EXPECT_EQ(g.Cell(ColunaGrade::TST, lia), "") << "the old answer waits for the new one";
    EXPECT_EQ(g.Cell(ColunaGrade::TST, kel), "11");
    const QStringList canal = servidor.canal();
    QStringList pedidos;
    for (const QString &c : canal)
        if (c.contains("<TST>"))
            pedidos << c;
    ASSERT_EQ(pedidos.size(), 1) << canal.join(" / ").toStdString();
    EXPECT_TRUE(pedidos[0].startsWith("E PDJ 3 7 ")) << pedidos[0].toStdString();
    EXPECT_TRUE(pedidos[0].contains("Teste de Vontade")) << pedidos[0].toStdString();
    f->GridPlays->setRowCount(0);
    f->hide();
}

}

// The tracker's organisation builder computes members of another creature through the
// bestiary's calculator the start-up sets: the ogre with four barbarian levels, then a
// goblin, each with its own values.
TEST_F(ProgramaLigadoTest, TheOrganisationBuildersCalculatorIsTheBestiarys)
{
    QTemporaryDir dir;
    const QString copia = CopiaBancoRegras(dir);
    ASSERT_FALSE(copia.isEmpty());
    BancoMemoria banco(copia);
    Uteis::LimpaCachesRegras();
    ASSERT_TRUE(FontesElenco().Calculadora);
    auto id = [&](const char *sql) {
        Sql::Comando q = banco.Prepara(QString::fromUtf8(sql));
        return q.step() ? q.texto(0).toLongLong() : 0;
    };
    const qint64 ogro = id("SELECT ID FROM monstro WHERE MONSTRO = 'Ogro' ORDER BY ID");
    const qint64 goblin = id("SELECT ID FROM monstro WHERE MONSTRO = 'Goblin, Combatente de 1º Nível' ORDER BY ID");
    const qint64 barbaro = id("SELECT ID FROM classe WHERE CLASSE = 'Bárbaro'");
    std::unique_ptr<ICalculadoraCriatura> c = FontesElenco().Calculadora();
    ASSERT_TRUE(c);
    const TCriaturaCalculada a = c->Calcula({ogro, int(barbaro), 4, 0});
    const TCriaturaCalculada g = c->Calcula({goblin, 0, 0, 0});
    EXPECT_EQ(Uteis::GetTag(a.registro, QStringLiteral("CLA")), "Bárbaro");
    EXPECT_EQ(Uteis::GetTag(a.registro, QStringLiteral("NV")), "4");
    EXPECT_EQ(a.nd, "7");
    EXPECT_EQ(Uteis::GetTag(a.resumo, QStringLiteral("BBA")), "7");
    EXPECT_EQ(Uteis::GetTag(g.registro, QStringLiteral("ID")), QString::number(goblin));
    EXPECT_EQ(g.nd, "1/3");
    EXPECT_THROW(c->Calcula({0, 0, 0, 0}), std::exception);
    ASSERT_TRUE(VizinhosCombate().FichaCriatura);
    Uteis::LimpaCachesRegras();
}
