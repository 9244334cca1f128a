// The program's start-up wires every hook: each member of every program-wide hook table is
// set once Programa::Ligar and Programa::Criar ran, except the few on the waiting list
// below, whose forms are not built yet. A hook nobody assigns fails here instead of
// answering "não disponível" in the program.

#include "Programa.h"

#include "AbreDano.h"
#include "AberturaDescricao.h"
#include "DocumentStore.h"
#include "ICallbackSink.h"
#include "ListaDescricoes.h"
#include "MortePersonagem.h"
#include "AbreTeste.h"
#include "AbridoresJogadores.h"
#include "Abridores.h"
#include "Alvos.h"
#include "Beneficio.h"
#include "BlocoCombatente.h"
#include "Combate.h"
#include "CombatenteAtual.h"
#include "CondicoesLista.h"
#include "DesfechosJogador.h"
#include "DesfechosTeste.h"
#include "Elenco.h"
#include "EstadoPersonagem.h"
#include "EstadoRolagem.h"
#include "FrmDescricao.h"
#include "FrmRolagens.h"
#include "GradeAtaques.h"
#include "EnvioJogadores.h"
#include "EstadoRegras.h"
#include "FerramentasMestre.h"
#include "FontesBase.h"
#include "FontesTipo.h"
#include "Formularios.h"
#include "FrmCamPer.h"
#include "FrmFichas.h"
#include "FrmInter.h"
#include "FrmItens.h"
#include "FrmMonstros.h"
#include "FrmNiveis.h"
#include "FrmPersona.h"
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
#include "RegrasCampanha.h"
#include "RolaMagia.h"
#include "SaidaEnvio.h"
#include "SelecaoGrade.h"
#include "ServidorCampanha.h"
#include "ServidorItens.h"
#include "Sessao.h"
#include "Vizinhos.h"
#include "VizinhosCombate.h"
#include "VizinhosRolagem.h"

#include "GanchosReflexao.h"

#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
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
        {QStringLiteral("Shell::Abridores().Locais"), QStringLiteral("the places form (worlds, cities, shops)")},
        {QStringLiteral("VizinhosCampanha().Locais"), QStringLiteral("the places form (worlds, cities, shops)")},
        {QStringLiteral("VizinhosCampanha().Mapa"), QStringLiteral("the places form (worlds, cities, shops)")},
        {QStringLiteral("VizinhosCampanha().Guilda"), QStringLiteral("the places form (worlds, cities, shops)")},
        {QStringLiteral("Shell::Abridores().Quests"), QStringLiteral("the side-quest library")},
        {QStringLiteral("VizinhosCampanha().Quests"), QStringLiteral("the side-quest library")},
        {QStringLiteral("Shell::Abridores().Quiz"), QStringLiteral("the polls form")},
        {QStringLiteral("TFrmInter::Ganchos().MostrarQuiz"), QStringLiteral("the polls form")},
        {QStringLiteral("VizinhosCampanha().Quiz"), QStringLiteral("the polls form")},
        {QStringLiteral("Shell::Abridores().Agenda"), QStringLiteral("the shared calendar")},
        {QStringLiteral("VizinhosCampanha().Agenda"), QStringLiteral("the shared calendar")},
        {QStringLiteral("VizinhosCampanha().Customizar"), QStringLiteral("the custom item pricing form")},
        {QStringLiteral("VizinhosCampanha().FecharVTT"), QStringLiteral("the tabletop")},
        {QStringLiteral("VizinhosCombate().Quadro"), QStringLiteral("the tabletop")},
        {QStringLiteral("VizinhosCombate().QuadroCanal"), QStringLiteral("the tabletop")},
        {QStringLiteral("VizinhosCombate().Concessao"), QStringLiteral("the tabletop")},
        {QStringLiteral("VizinhosCombate().VTTAberto"), QStringLiteral("the tabletop")},
        {QStringLiteral("VizinhosCombate().VTT"), QStringLiteral("the tabletop")},
        {QStringLiteral("VizinhosCombate().ApagaToken"), QStringLiteral("the tabletop")},
        {QStringLiteral("VizinhosRolagem().mesa.existe"), QStringLiteral("the tabletop")},
        {QStringLiteral("VizinhosRolagem().mesa.valor"), QStringLiteral("the tabletop")},
        {QStringLiteral("VizinhosRolagem().mesa.Armadilha"), QStringLiteral("the tabletop")},
        {QStringLiteral("VizinhosRolagem().mesa.Desmarcar"), QStringLiteral("the tabletop")},
        {QStringLiteral("TFrmFichas::Ligacoes().transf.QuadroAberto"), QStringLiteral("the tabletop")},
        {QStringLiteral("TFrmFichas::Ligacoes().transf.EnviaQuadro"), QStringLiteral("the tabletop")},
        {QStringLiteral("TFrmFichas::Ligacoes().TokenPV"), QStringLiteral("the tabletop")},
        {QStringLiteral("VizinhosBestiario().Novas"), QStringLiteral("the creature editor")},
        {QStringLiteral("VizinhosBestiario().Busca"), QStringLiteral("the online token picker")},
        {QStringLiteral("VizinhosBestiario().Tropa"), QStringLiteral("the non-player character and troop tools")},
        {QStringLiteral("VizinhosBestiario().Adds"), QStringLiteral("the non-player character and troop tools")},
        {QStringLiteral("VizinhosBestiario().Chance"), QStringLiteral("the encounter balance report")},
        {QStringLiteral("VizinhosBestiario().Baixar"), QStringLiteral("downloading shared creatures")},
        {QStringLiteral("FontesSelecao().Baixar"), QStringLiteral("downloading shared creatures")},
        {QStringLiteral("VizinhosCombate().XP_SEC"), QStringLiteral("the secondary experience form")},
        {QStringLiteral("VizinhosCombate().Magias"), QStringLiteral("the spells form")},
        {QStringLiteral("Recepcao::VizinhosDesfechoJogador().retomaMagia"), QStringLiteral("the spells form")},
        {QStringLiteral("VizinhosRolagem().magias.nomeMagia"), QStringLiteral("the spells form")},
        {QStringLiteral("Envio::VizinhosEnvio().metaPreparada"), QStringLiteral("the spells form")},
        {QStringLiteral("Envio::VizinhosEnvio().gravaMetaPreparada"), QStringLiteral("the spells form")},
        {QStringLiteral("Rolagem::FormMagias().conjuracao"), QStringLiteral("the spells form")},
        {QStringLiteral("Rolagem::FormMagias().abrir"), QStringLiteral("the spells form")},
        {QStringLiteral("TFrmFichas::Ligacoes().ContadoresMagias"), QStringLiteral("the spells form")},
        {QStringLiteral("TFrmFichas::Ligacoes().ZeraContadoresMagias"), QStringLiteral("the spells form")},
        {QStringLiteral("Recepcao::VizinhosDesfechoJogador().recuperaAliado"), QStringLiteral("the allies form")},
        {QStringLiteral("VizinhosRolagem().aliados.existe"), QStringLiteral("the allies form")},
        {QStringLiteral("VizinhosRolagem().aliados.fimTurno"), QStringLiteral("the allies form")},
        {QStringLiteral("VizinhosRolagem().aliados.ataques"), QStringLiteral("the allies form")},
        {QStringLiteral("VizinhosRolagem().aliados.similaresMagia"), QStringLiteral("the allies form")},
        {QStringLiteral("Envio::VizinhosEnvio().nomeAliado"), QStringLiteral("the allies form")},
        {QStringLiteral("Envio::VizinhosEnvio().talentosAliado"), QStringLiteral("the allies form")},
        {QStringLiteral("Envio::VizinhosEnvio().pvAliado"), QStringLiteral("the allies form")},
        {QStringLiteral("Envio::VizinhosEnvio().secaoAliado"), QStringLiteral("the allies form")},
        {QStringLiteral("VizinhosRolagem().formas.existe"), QStringLiteral("the shapes form")},
        {QStringLiteral("VizinhosRolagem().formas.fimTurno"), QStringLiteral("the shapes form")},
        {QStringLiteral("VizinhosRolagem().formas.ataques"), QStringLiteral("the shapes form")},
        {QStringLiteral("VizinhosRolagem().formas.similaresMagia"), QStringLiteral("the shapes form")},
        {QStringLiteral("Envio::VizinhosEnvio().pvForma"), QStringLiteral("the shapes form")},
        {QStringLiteral("TFrmFichas::Ligacoes().transf.SetTAM"), QStringLiteral("the shapes form")},
        {QStringLiteral("VizinhosCombate().FichaCriatura"), QStringLiteral("the creature row's sheet in the bestiary")},
        {QStringLiteral("FontesElenco().Calculadora"), QStringLiteral("the organisation rows' creature calculator")},
        {QStringLiteral("ListasTipo().criatura"), QStringLiteral("a tracker creature's own lists (special abilities, attacks, skills, feats)")},
        {QStringLiteral("ListasTipo().especiaisCriatura"), QStringLiteral("a tracker creature's own lists (special abilities, attacks, skills, feats)")},
        {QStringLiteral("ListasTipo().ataquesCriatura"), QStringLiteral("a tracker creature's own lists (special abilities, attacks, skills, feats)")},
        {QStringLiteral("ListasTipo().resumoCriatura"), QStringLiteral("a tracker creature's own lists (special abilities, attacks, skills, feats)")},
        {QStringLiteral("ListasTipo().periciasCriatura"), QStringLiteral("a tracker creature's own lists (special abilities, attacks, skills, feats)")},
        {QStringLiteral("ListasBase().talentosCriatura"), QStringLiteral("a tracker creature's own lists (special abilities, attacks, skills, feats)")},
        {QStringLiteral("VizinhosCombate().Jogo"), QStringLiteral("wiring still to do: the tracker's game commands on the chosen target")},
        {QStringLiteral("VizinhosCombate().SeparaEnvia"), QStringLiteral("wiring still to do: the effects service's SeparaEnvia")},
        {QStringLiteral("ListasTipo().bonusHabilidade"), QStringLiteral("wiring still to do: the ability-test bonus")},
        {QStringLiteral("ListasBase().nivelClasse"), QStringLiteral("wiring still to do: the character's class levels")},
        {QStringLiteral("PassosRolar().fimRolagem"), QStringLiteral("wiring still to do: the dice form's roll steps")},
        {QStringLiteral("PassosRolar().alturaResumo"), QStringLiteral("wiring still to do: the dice form's roll steps")},
        {QStringLiteral("PassosRolar().limpaTendencias"), QStringLiteral("wiring still to do: the dice form's roll steps")},
        {QStringLiteral("PassosRolar().municao"), QStringLiteral("wiring still to do: the dice form's roll steps")},
        {QStringLiteral("PassosRolar().ligaEscudo"), QStringLiteral("wiring still to do: the dice form's roll steps")},
        {QStringLiteral("PassosRolar().linhaEscudo"), QStringLiteral("wiring still to do: the dice form's roll steps")},
        {QStringLiteral("PassosRolar().linhaAtuante"), QStringLiteral("wiring still to do: the dice form's roll steps")},
        {QStringLiteral("PassosRolar().usos635"), QStringLiteral("wiring still to do: the dice form's roll steps")},
        {QStringLiteral("VizinhosRolagem().perguntas"), QStringLiteral("wiring still to do: the dice form's questions and settings")},
        {QStringLiteral("VizinhosRolagem().configuracao"), QStringLiteral("wiring still to do: the dice form's questions and settings")},
        {QStringLiteral("VizinhosRolagem().ficha.similaresMagia"), QStringLiteral("wiring still to do: the dice form's view of the sheet")},
        {QStringLiteral("VizinhosRolagem().ficha.especiais"), QStringLiteral("wiring still to do: the dice form's view of the sheet")},
        {QStringLiteral("VizinhosRolagem().acoes.nomeAcao"), QStringLiteral("wiring still to do: the actions form's action and surprise")},
        {QStringLiteral("VizinhosRolagem().acoes.surpresa"), QStringLiteral("wiring still to do: the actions form's action and surprise")},
        {QStringLiteral("Envio::VizinhosEnvio().pedidosIniciativa"), QStringLiteral("wiring still to do: the initiative requests")},
        {QStringLiteral("LigacoesBeneficio().gravaFicha"), QStringLiteral("wiring still to do: the levels form for permanent ability changes")},
        {QStringLiteral("LigacoesBeneficio().niveis"), QStringLiteral("wiring still to do: the levels form for permanent ability changes")},
        {QStringLiteral("Manobras::Servicos().imagens"), QStringLiteral("wiring still to do: the sheet's damage images")},
        {QStringLiteral("TFrmFichas::Ligacoes().transf.MostraTamanho"), QStringLiteral("wiring still to do: the identity page's size box")},
        {QStringLiteral("TFrmFichas::Ligacoes().turno.Movimento"), QStringLiteral("wiring still to do: the sheet's end of turn")},
        {QStringLiteral("TFrmFichas::Ligacoes().turno.EnviaMestre"), QStringLiteral("wiring still to do: the sheet's end of turn")},
        {QStringLiteral("TFrmFichas::Ligacoes().turno.MostraFinaliza"), QStringLiteral("wiring still to do: the sheet's end of turn")},
        {QStringLiteral("TFrmFichas::Ligacoes().turno.Erro"), QStringLiteral("wiring still to do: the sheet's end of turn")},
    };
    return m;
}

// Hooks whose unset state is the program's own behaviour: a seam where tests replace the
// default, or a hook its own form fills when it opens.
const QMap<QString, QString> &ProgramaPadraoProprio()
{
    static const QMap<QString, QString> m = {
        {QStringLiteral("TFrmInter::Ganchos().AbrirReport"), QStringLiteral("the hub opens its own report form")},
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
        {QStringLiteral("TFrmFichas::Ligacoes().paginas"), QStringLiteral("the sheet's own pages and poll")},
        {QStringLiteral("TFrmFichas::Ligacoes().Retorno"), QStringLiteral("the sheet's own pages and poll")},
        {QStringLiteral("TFrmFichas::Ligacoes().transf.Redesenha"), QStringLiteral("the sheet redraws its own pages")},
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
        a.vistos.insert(nome);
        const bool espera = ProgramaEsperando().contains(nome) || ProgramaPadraoProprio().contains(nome);
        if (ligado && espera)
            a.prontos << nome;
        else if (!ligado && espera)
            a.esperando << nome;
        else if (!ligado)
            a.soltos << nome;
    });
}

#define PROGRAMA_TABELA(expr, tipo) ProgramaConfere(QStringLiteral(#expr), QStringLiteral(#tipo), expr, a)

ProgramaAchados ProgramaConfereTudo()
{
    ProgramaAchados a;
    PROGRAMA_TABELA(Shell::Ligacoes(), TLigacoes);
    PROGRAMA_TABELA(Shell::Abridores(), TAbridores);
    PROGRAMA_TABELA(Shell::PonteAcoes(), TPonteAcoes);
    PROGRAMA_TABELA(Shell::FabricaDados(), TFabricaDados);
    PROGRAMA_TABELA(TFrmInter::Ganchos(), TGanchosHub);
    PROGRAMA_TABELA(VizinhosCampanha(), TVizinhosCampanha);
    PROGRAMA_TABELA(AbridoresJogadores(), TAbridoresJogadores);
    PROGRAMA_TABELA(ServidorCampanha(), TServidorCampanha);
    PROGRAMA_TABELA(ServidorItens(), TServidorItens);
    PROGRAMA_TABELA(RegrasCampanha(), TRegrasCampanha);
    PROGRAMA_TABELA(VizinhosFim(), TVizinhosFim);
    PROGRAMA_TABELA(VizinhosBestiario(), TVizinhosBestiario);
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
    PROGRAMA_TABELA(TFrmFichas::Ligacoes(), TLigacoesFichas);
    // Hooks that are a setter and a getter rather than a table member.
    const auto avulso = [&](const QString &nome, bool ligado) {
        a.vistos.insert(nome);
        if (ProgramaEsperando().contains(nome))
            (ligado ? a.prontos : a.esperando) << nome;
        else if (!ligado)
            a.soltos << nome;
    };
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
    QTRY_VERIFY_WITH_TIMEOUT(FrmRolagens && FrmTeste && FrmDano && FrmInter, 10000);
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
    EXPECT_EQ(FrmDescricao->vPedido.PickItemFilter.Sql().toStdString(), " and Item like '%*%'");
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
    // The players block's "Ficha" opens the character window on the picked character.
    const auto *alvo = AbridoresJogadores().CamPer.target<void (*)()>();
    ASSERT_TRUE(alvo);
    EXPECT_EQ(*alvo, &PersonagemUi::AbrirPersonagem);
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
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            tipos.clear();
            for (int i = 0; i < FrmRolagens->CmbRola->count(); ++i)
                tipos << FrmRolagens->CmbRola->itemText(i);
            return tipos.contains(QStringLiteral("003_Arco Curto"));
        }(),
        5000);
    EXPECT_TRUE(tipos.contains(QStringLiteral("001_Ataque Desarmado"))) << tipos.join(", ").toStdString();
    EXPECT_TRUE(tipos.contains(QStringLiteral("002_Espada Longa"))) << tipos.join(", ").toStdString();
    FrmRolagens->hide();
    grade = antes;
    GradeAtaques::Padrao().recarregaNaPassagem = recarrega;
}

}
