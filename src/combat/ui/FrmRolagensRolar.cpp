// The roll button: the entry checks, the preparation every roll shares and the attack
// roll. The decisions are in src/combat/dice (RolaAtaque, RegraD20); this file reads the
// controls, applies what comes back and hands the other kinds and the ending on.
#include "FrmRolagens.h"

#include "AvisosRolagem.h"

#include "Alvos.h"
#include "Beneficios.h"
#include "Campanha.h"
#include "Conexao.h"
#include "Consulta.h"
#include "EstadoPersonagem.h"
#include "EstadoRolagem.h"
#include "FimRolagem.h"
#include "FontesTipo.h"
#include "Listas.h"
#include "Mensagem.h"
#include "PaginaLeitura.h"
#include "MontaBase.h"
#include "Municao.h"
#include "PassosRolar.h"
#include "Respostas.h"
#include "RolaAtaque.h"
#include "Sessao.h"
#include "Stores.h"
#include "Tags.h"
#include "TabelasRegras.h"
#include "Trace.h"
#include "VizinhosRolagem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTextEdit>

namespace {

QString u8Rolar(const char *t) { return QString::fromUtf8(t); }

// Calls an optional hook and falls back to the value-initialised result when it is unset, so a
// caller can pass the answer straight on without testing the hook. An unset hook returning int,
// for example, reads as 0, and one returning void does nothing.
template <typename F, typename... A>
auto chamar(const F &f, A &&...a) -> decltype(f(std::forward<A>(a)...))
{
    using R = decltype(f(std::forward<A>(a)...));
    if (!f)
        return R();
    return f(std::forward<A>(a)...);
}

// Tests only that a digit is present, not that the text is a number: "CD 15" passes, while an
// empty text or "abc" fails.
bool temDigito(const QString &t)
{
    for (const QChar c : t)
        if (c.isDigit())
            return true;
    return false;
}

// The whole trimmed text has to be an integer: " 19 " gives 19, but "19-20" or an empty text gives
// padrao.
int inteiroRolar(const QString &t, int padrao)
{
    bool ok = false;
    const int v = t.trimmed().toInt(&ok);
    return ok ? v : padrao;
}

// The confirmation bonus of the "<CSD>" benefits, by whose statistics the form uses.
int bonusConfirmacao(const TSessao &s)
{
    // This test comes first, so a roll from the sheet counts the character's own benefits even
    // when the calling form is the tracker. The other origins look them up under vTPINI instead,
    // and an origin that matches neither gets no bonus.
    if (s.OrgPDJ == QLatin1String("Ficha"))
        return Uteis::SumBenefits(QStringLiteral("<CSD>"), QStringLiteral("1"), QStringLiteral("PDJ_") + s.vID_PER,
                                  QStringLiteral("P"));
    if (s.OrgPDJ == QLatin1String("Forma") || s.OrgPDJ == QLatin1String("Aliados")
        || s.CallingFormName.contains(QLatin1String("FrmINI")))
        return Uteis::SumBenefits(QStringLiteral("<CSD>"), QStringLiteral("1"), s.vTPINI, QStringLiteral("M"));
    return 0;
}

// The server takes the piece; a refusal reads as no piece, with its reason shown.
struct TMunicaoServidor : Rolagem::IMunicao {
    int Consumir(qint64 idPer, qint64 idItem) override
    {
        try {
            // An empty result and a server exception both come out as -1, but only the exception
            // has a message to show. Other exception types pass through to the attack roll.
            return Rolagem::ConsumirMunicao(QString::number(idPer), QString::number(idItem)).value_or(-1);
        } catch (const EServidor &ex) {
            DadosUi::Alerta(ex.mensagem());
            return -1;
        }
    }
    QString NomeMunicao(qint64 idItem) override
    {
        return Uteis::ItemLookup(QString::number(idItem), QStringLiteral("ITEM"), QString());
    }
};

// A hook set in PassosRolar replaces the server. The fallback is static, so the returned pointer
// stays valid after the call and must not be deleted.
Rolagem::IMunicao *municao()
{
    static TMunicaoServidor servidor;
    return PassosRolar().municao ? PassosRolar().municao : &servidor;
}

} // namespace

// The button's Tag carries the state of the repeat question between clicks: 1 while it waits for
// an answer, 2 when the answer "Sim" presses the button again, 0 once it is refused. The order
// matters: every check that can give up comes before the attack is spent and the button disabled.
void TFrmRolagens::BtnSortClick()
{
    TSessao &s = Sessao();
    TEstadoRolagem &e = EstadoRolagem();
    TPassosRolar &p = PassosRolar();
    TRolagemEmCurso &rc = RolagemEmCurso();

    QList<Rolagem::TLinhaAlvo> linhas;
    for (int r = 0; r < GridPlays->rowCount(); ++r) {
        // A cell that was never filled has no item, so it is read as empty text instead of
        // dereferencing null.
        const auto cel = [&](int c) { return GridPlays->item(r, c) ? GridPlays->item(r, c)->text() : QString(); };
        linhas.append({cel(0), cel(1), cel(2), cel(3), cel(4), cel(5)});
    }
    const Rolagem::TAlvosMarcados alvos = AlvosMarcados(linhas);

    Rolagem::TEntradaRolagem entrada;
    entrada.tipoVisivel = !LayRola->isHidden();
    entrada.temTipo = CmbRola->currentIndex() >= 0;
    entrada.rotuloTipo = LbTipo->text();
    entrada.baseVisivel = !LayBase->isHidden();
    entrada.temBase = CmbBase->currentIndex() >= 0;
    entrada.alvosVisivel = !LayAlvos->isHidden();
    entrada.temAlvoMarcado = !alvos.nomes.isEmpty();
    // Runs before any shared roll state is touched, so a refused entry leaves the previous roll's
    // data as it was and needs no ending.
    const Rolagem::TAlertaEntrada falha = ChecaEntrada(entrada);
    if (!falha.texto.isEmpty()) {
        DadosUi::Alerta(falha.texto);
        if (falha.foco == Rolagem::TAlertaEntrada::Tipo)
            CmbRola->setFocus();
        else if (falha.foco == Rolagem::TAlertaEntrada::Base)
            CmbBase->setFocus();
        return;
    }
    DadosUi::TraceOp(QStringLiteral("TFrmRolagens.BtnSortClick"));

    TVizinhosRolagem &v = VizinhosRolagem();
    const QString talentos = EstadoPersonagem().PerAllTal;
    // The roll in progress is shared and outlives this call. Without the reset, a request, targets
    // or title from the last roll would carry over into this one.
    rc = TRolagemEmCurso();
    rc.ofertaPontos = Rolagem::OfertaPontos(e.rAcao, ChkPDA_PFE->isChecked(), Campanha().vPDA_PFE, !LayPDA_PFE->isHidden(),
                                   chamar(v.ficha.pontosFe),
                                   Uteis::ListContains(QStringLiteral("504"), talentos, true, false, true),
                                   chamar(v.ficha.pontosAcao));
    if ((ChKDebug->isChecked() || s.vTrace) && p.depuracao)
        p.depuracao();
    rc.blocos = ChkBlocos->isChecked();
    Campanha().vBlocos = rc.blocos;
    // Identifies the roll by category, kind, base and acting row. It is compared with e.uRola
    // below to recognise a repeat, and stored there once the roll goes ahead.
    const int chave = Rolagem::ChaveRolagem(e.rAcao, CmbRola->currentIndex(), CmbBase->currentIndex(), chamar(p.linhaAtuante));

    const QString tipo = CmbRola->currentIndex() >= 0 ? CmbRola->currentText() : QString();
    QString titulo = Rolagem::TituloRolagem(tipo, e.vATQ_AE, EdtDesc->text());
    // The title has to be built first because this decision reads it. A ligaEscudo hook takes
    // precedence over the SetaAcao action, and with neither set nothing is switched on.
    if (Rolagem::LigaEscudo(titulo, s.vPDJ, s.vAllAtivos, talentos)) {
        const QString dono = QStringLiteral("PDJ_") + s.vID_PER;
        if (p.ligaEscudo)
            p.ligaEscudo(dono);
        else if (AcoesTipo().SetaAcao)
            AcoesTipo().SetaAcao(dono, QStringLiteral("A"), QStringLiteral("208"));
    }

    // Only a roll against a CD needs one. rc has already been filled by now, so this exit goes
    // through FimRolagem(false), unlike the plain return of the entry checks.
    if (RbSim->isChecked() && !temDigito(EdtCD->text())) {
        DadosUi::Alerta(QStringLiteral("Defina a CD do Teste!"));
        EdtCD->setFocus();
        FimRolagem(false);
        return;
    }
    Rolagem::TBaseRolagem &base = Rolagem::BaseRolagem();
    const bool bandoRepetindo = e.bando.atuante && e.bando.unidades >= 1;
    // The question does not wait here: the click ends, and the handlers in RegistrarRespostasRolar
    // carry on from the answer. Returning at this point leaves base.ataques and e.uRola unchanged,
    // so asking costs no attack.
    if (Rolagem::PerguntaRepetir(bandoRepetindo, BtnSort->property("Tag").toInt(), chave, e.uRola, base.ataques)) {
        DadosUi::Pergunta(QStringLiteral("Confirma repetir o mesmo ataque?"), QStringLiteral("Sim"), QString(), u8Rolar("Não"),
                 Rolagem::PerguntaRepetirNumero);
        BtnSort->setProperty("Tag", 1);
        FimRolagem(false);
        return;
    }
    // Spent only when nothing can call the roll off with a question any more. RolaAtaqueDoForm
    // reads the count after this step, so with 2 attacks left it passes on 1.
    --base.ataques;
    e.uRola = chave;
    WBImagem->hide();
    LayImg->hide();
    LayBot->show();
    // Blocks a second click while the roll runs. The path below that rolls nothing has to enable
    // the button again itself.
    BtnSort->setEnabled(false);

    const bool doRastreador = s.CallingFormName.contains(QLatin1String("FrmINI"));
    // A test started from the tracker is noted in rc before any branch runs, with the kind's
    // index, its title and the number of marked targets.
    if (doRastreador && tipo.contains(QLatin1String("Teste de"))) {
        rc.pedidoMestre = true;
        rc.pedidoIndice = CmbRola->currentIndex();
        rc.pedidoTitulo = Rolagem::TituloPedidoMestre(tipo, EdtCDT->text());
        rc.pedidoAlvos = int(alvos.nomes.size());
    }
    MenResult->clear();
    if (titulo != QLatin1String("Clima Tempo"))
        MenResult->append(titulo);
    if (doRastreador && p.alturaResumo)
        p.alturaResumo(250);
    if (tipo == QLatin1String("Clima Tempo")) {
        ClimaTempo();
        return;
    }
    // Has to be set before the branches: the test branch reads rc.alvos when it sends its total to
    // whoever is waiting for the roll.
    rc.alvos = alvos.lista;
    rc.tendencias = alvos.tendencias;
    if (doRastreador && p.limpaTendencias)
        p.limpaTendencias(alvos.nomes);

    // Kinds other than attacks are offered in turn to the tracker's requests, to the outrosRamos
    // hook and to the utility rolls. The hook's test branch calls FimRolagem itself, which is why
    // no ending follows that call here.
    if (!Rolagem::RamoAtaque(tipo)) {
        rc.titulo = titulo;
        if (doRastreador && PedidosDoMestre(tipo, alvos.nomes))
            return;
        if (p.outrosRamos && !Rolagem::TipoUtilitario(tipo)) {
            p.outrosRamos(tipo, titulo);
        } else if (RolaUtilitaria(tipo)) {
            FimRolagem();
        } else {
            // No step rolls this kind: nothing to report, the button only comes back.
            BtnSort->setProperty("Tag", 0);
            BtnSort->setEnabled(true);
        }
        return;
    }
    RolaAtaqueDoForm(tipo, titulo, alvos);
}

// Copies the form, session and weapon into one input, lets RolaAtaque decide, then applies its
// output. It relies on BtnSortClick having reset rc and already taken this attack off
// base.ataques.
void TFrmRolagens::RolaAtaqueDoForm(const QString &tipo, const QString &titulo, const Rolagem::TAlvosMarcados &alvos)
{
    TSessao &s = Sessao();
    TEstadoRolagem &e = EstadoRolagem();
    TPassosRolar &p = PassosRolar();
    const Rolagem::TBaseRolagem &base = Rolagem::BaseRolagem();

    Rolagem::TEntradaAtaque a;
    a.tipo = tipo;
    a.titulo = titulo;
    a.categoria = e.rAcao;
    a.base = CmbBase->currentIndex() >= 0 ? CmbBase->currentText() : QString();
    a.alvos = alvos;
    a.modificador = Dados[1].sd->text();
    a.escolha = Rolagem::EscolhaD20(Campanha().vVantagem, RbIniVan->isChecked(), RbIniDes->isChecked());
    a.modo = Rolagem::ModoDaRegra(Campanha().vSecessoFalahas, e.rAcao);
    a.infAc = e.InfAc;
    a.infCri = e.InfCri;
    a.infDn = e.InfDn;
    // Coded 0 for RbTQ, 1 for RbSP and 2 for neither, the same coding lerCampos uses in the kind
    // set-up.
    a.tipoAtaque = RbTQ->isChecked() ? 0 : RbSP->isChecked() ? 1 : 2;
    a.orgPDJ = s.OrgPDJ;
    a.callingFormName = s.CallingFormName;
    a.idPer = s.vID_PER;
    a.qrArma = e.arma.QrArma;
    a.linhas.clear();
    // Dados: d100, d20, then the damage rows d12 .. d2.
    for (int i = 2; i <= 8 && i < Dados.size(); ++i)
        a.linhas << Rolagem::TLinhaDano{Dados[i].faces, Dados[i].qd->text(), Dados[i].sd->text()};
    // Weapon fields are text and may be blank or not a plain number. They then fall back to a
    // margin of 20, a decisivo of 2 and nothing for quantity and damage.
    a.arma.margem = inteiroRolar(e.arma.sMARGEM, 20);
    a.arma.decisivo = inteiroRolar(e.arma.sDECISIVO, 2);
    a.arma.qtdd = inteiroRolar(e.arma.sQTDD, 0);
    a.arma.dano = inteiroRolar(e.arma.sDANO, 0);
    a.arma.dado = e.arma.sDADO;
    a.arma.multiDn = e.arma.MultiDn;
    a.arma.extraCritico = base.listas.decisivo;
    // The talents belong to the character, so an ally's roll gets an empty list and no dice from
    // talent 635.
    const QString talentos = s.OrgPDJ == QLatin1String("Aliados") ? QString() : EstadoPersonagem().PerAllTal;
    if (Uteis::ListContains(QStringLiteral("635"), talentos, true, false, true) && p.usos635)
        a.arma.dados635 = p.usos635(tipo) * Rolagem::DadosTalento635(e.arma.MultiDn);
    a.tipoDano = e.arma.TpArma;
    a.quebra = e.arma.CallQuebra;
    a.nid = base.listas.nid;
    a.dele = base.listas.dele;
    a.ataqueEspecial = e.vATQ_AE;
    a.bonusConfirmacao = bonusConfirmacao(s);
    a.mag12 = (s.OrgPDJ == QLatin1String("Aliados") ? s.vAtivosAli : s.vAllAtivos).contains(QLatin1String("MAG_12"));
    a.morteAutomatica = Campanha().vMorteAutomatica;
    a.bandoAtuante = e.bando.atuante;
    a.bandoAlvo = e.bando.alvo;
    a.unidades = e.bando.unidades;
    a.ataquesRestantes = base.ataques;
    a.coluna38 = chamar(VizinhosRolagem().rastreador.celula, 38);
    // The gang's named target wins over the last target used. CA and RD are looked up only when a
    // gang acts or is the target; otherwise both keep their defaults.
    const QString escolhido = e.bando.nomeAlvo.isEmpty() ? e.UltimoAlvo : e.bando.nomeAlvo;
    if (a.bandoAtuante || a.bandoAlvo) {
        a.caAlvo = Uteis::TargetField(escolhido, QStringLiteral("CA"));
        a.rdAlvo = Uteis::TargetField(escolhido, QStringLiteral("RD"));
    }
    a.multiplos = ChkMult->isChecked();
    a.ultimoAlvo = e.UltimoAlvo;

    const Rolagem::TSaidaAtaque r = RolaAtaque(a, municao());
    // The remembered values and the alerts are applied before r.terminou is tested, so they take
    // effect even when the attack stops short.
    for (const auto &u : r.ultimos)
        Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("G"), u.first, u.second, tipo);
    for (const QString &t : r.alertas)
        DadosUi::Alerta(t);
    if (r.focoModificador)
        Dados[1].sd->setFocus();
    // RolaAtaque returns its own title, which replaces the form's one. It is stored before both
    // endings below.
    RolagemEmCurso().titulo = r.titulo;
    // A stopped attack skips the shield notice, the result lines, the gang's notes and the
    // call-back.
    if (r.terminou) {
        FimRolagem(false);
        return;
    }
    AvisaEscudoDuasMaos(r.titulo);
    for (const QString &l : r.memo)
        MenResult->append(l);
    e.bando.notas += r.notasBando;
    if (r.enviar && p.enviaCallBack)
        p.enviaCallBack(r.destinatarios, QString(), r.registro);
    FimRolagem();
}

// Only warns, after the attack has been rolled, and never blocks it. It concerns a sheet roll with
// a two-handed weapon while a shield is equipped and action 208 is not active.
void TFrmRolagens::AvisaEscudoDuasMaos(const QString &titulo)
{
    const TSessao &s = Sessao();
    const TEstadoRolagem &e = EstadoRolagem();
    if (s.OrgPDJ != QLatin1String("Ficha") || !e.arma.duasMaos)
        return;
    const QString escudo = Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("L"), QStringLiteral("Espaco"),
                                           QStringLiteral("Escudo"))
                               .trimmed();
    // The accented key has to go through UTF-8: read as Latin-1, the Ç would become two characters
    // and the search would never match.
    if (escudo.isEmpty() || s.vAllAtivos.contains(u8Rolar("AÇA_208")) || !Uteis::IdValido(s.vID_PER))
        return;
    std::pair<QString, QString> linha;
    if (PassosRolar().linhaEscudo) {
        linha = PassosRolar().linhaEscudo(s.vID_PER, escudo);
    } else {
        TFontesTipo fontes;
        const QString r = fontes.Escudo(s.vID_PER, escudo);
        // No row for this shield means there is nothing to judge, so no warning is given.
        if (r.isEmpty())
            return;
        linha = {Uteis::GetTag(r, QStringLiteral("CUSTOM")), Uteis::GetTag(r, QStringLiteral("ID_ITEM"))};
    }
    if (!Rolagem::EscudoAtrapalha(linha.first, linha.second))
        return;
    Uteis::LogTurn(QString(), QStringLiteral("Atacou com ") + titulo + QStringLiteral(" usando ") + escudo);
    // The turn log is written in either case; the message goes out only when this session is not
    // the master's own.
    if (!s.vMestre)
        Uteis::SendCallBack(QStringLiteral("E"), QStringLiteral("MST"), s.vID_CMP, QStringLiteral("0"),
                            Rolagem::AvisoEscudoMestre(EstadoPersonagem().PerNome, titulo, escudo));
}

namespace DadosUi {

void RegistrarRespostasRolar()
{
    const QString dono = QStringLiteral("FrmRolagens");
    // Answers 1 and 3 are the first and third captions of the question, "Sim" and "Não"; the
    // second caption is empty. The form may be gone by the time the answer arrives, hence the null
    // test.
    Respostas().Registrar(Rolagem::PerguntaRepetirNumero, 1, dono, [](const TContextoResposta &) {
        if (!FrmRolagens)
            return;
        // The Tag must be 2 before the click, since PerguntaRepetir receives it and would
        // otherwise see the 1 left by the open question.
        FrmRolagens->BtnSort->setProperty("Tag", 2);
        FrmRolagens->BtnSortClick();
    });
    Respostas().Registrar(Rolagem::PerguntaRepetirNumero, 3, dono, [](const TContextoResposta &) {
        if (FrmRolagens)
            FrmRolagens->BtnSort->setProperty("Tag", 0);
    });
    LigarEnvio();
}

}
