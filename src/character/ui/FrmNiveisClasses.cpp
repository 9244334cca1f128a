// The advancement page's class per level: the class picked, applied, changed or deleted.

#include "FrmNiveis.h"
#include "NiveisComum.h"

#include "Aparencia.h"
#include "Campanha.h"
#include "Consulta.h"
#include "PontosVida.h"
#include "RegistrosFicha.h"
#include "Prerequisitos.h"
#include "RegrasClasse.h"
#include "TabelasRegras.h"
#include "EstadoPersonagem.h"
#include "PaginaNiveis.h"
#include "Sessao.h"
#include "Stores.h"
#include "TalentosNivel.h"
#include "Tags.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

// --- Class per level.

QString TFrmNiveis::Celula(int linha, int coluna) const
{
    return PaginaPersonagem::Celula(GridCLA, linha, coluna);
}

int TFrmNiveis::LinhasNivel() const
{
    return std::max(0, GridCLA->rowCount() - 1);
}

void TFrmNiveis::SelecionaNivel(int nivel)
{
    TSessao &s = Sessao();
    const bool antes = s.vMontando;
    s.vMontando = true;
    CmbNiveis->setCurrentIndex(nivel - 1);
    s.vMontando = antes;
}

void TFrmNiveis::CmbNiveisChange()
{
    TSessao &s = Sessao();
    if (s.Crinado || !s.FormReady || s.vMontando || EstadoPersonagem().nomeRaca.isEmpty() ||
        CmbNiveis->currentIndex() < 0)
        return;
    NiveisUi::TTraco t("CmbNiveisChange");
    const int nivel = CmbNiveis->currentIndex() + 1;
    // A level without a class keeps the class the user typed (or the last level's): it is
    // most often the one this level continues.
    if (!Celula(nivel, ColNivel::Classe).isEmpty()) {
        const QSignalBlocker b(EdtCLasses);
        EdtCLasses->setText(Celula(nivel, ColNivel::Classe));
        m_classeDigitada = EdtCLasses->text();
        BtnInfCla->setVisible(!EdtCLasses->text().isEmpty());
    }
    EdtDV->setText(m_classePendente ? QString() : Celula(nivel, ColNivel::PV));
    m_dvVisto = EdtDV->text();
    BtnPVCla->setVisible(EdtDV->text().trimmed().isEmpty());
    EdtDV->setReadOnly(!EdtDV->text().trimmed().isEmpty() && !s.vMestre);
    RgPrcCla->setText(QStringLiteral("de ") + Celula(nivel, ColNivel::Classe));
    RgPrcAllChange();
    PericiasGastas(nivel);
    MostraAumento(nivel);
    if (!Celula(nivel, ColNivel::IdClasse).isEmpty())
        return;
    // A level without a class: the first one without a class name is the one to define.
    const int nv = std::max(0, EdtNV->text().trimmed().toInt());
    if (GridCLA->rowCount() < nv + 1) {
        const int de = GridCLA->rowCount();
        GridCLA->setRowCount(nv + 1);
        for (int r = std::max(1, de); r <= nv; ++r)
            GridCLA->setItem(r, ColNivel::Nivel, new QTableWidgetItem(QString::number(r)));
    }
    int livre = nivel;
    for (int r = 1; r < GridCLA->rowCount(); ++r)
        if (Celula(r, ColNivel::Classe).isEmpty()) {
            livre = r;
            break;
        }
    GridCLA->setCurrentCell(livre, ColNivel::Classe);
    if (livre != nivel)
        SelecionaNivel(livre);
    const QString acima = livre > 1 ? Celula(livre - 1, ColNivel::Classe) : QString();
    if (acima == EstadoPersonagem().nomeRaca && !acima.isEmpty()) {
        const QSignalBlocker b(EdtCLasses);
        EdtCLasses->setText(acima);
        m_classeDigitada = acima;
    }
    EdtDV->clear();
    m_dvVisto.clear();
    BtnPVCla->show();
    EdtDV->setReadOnly(false);
    m_classePendente = true;
    // What the level still needs is said in its fields; a dialog on every visit to an
    // empty level only stands in the way.
    EdtCLasses->setPlaceholderText(QString::fromUtf8(ClassesNivel::DefinaClasse));
}

void TFrmNiveis::MostraAumento(int nivel)
{
    // The selected level's increase; else one a saved level left without its ability, so
    // the page moving on to the next empty level does not hide it.
    const Tabela talentos = NiveisUi::Le(GridTAL);
    int linha = TalentosNivel::LinhaAumento(talentos, nivel);
    for (int r = 1; linha < 1 && r < talentos.size(); ++r)
        if (talentos[r].value(ColTalento::Texto) == QLatin1String(TalentosNivel::AtributoNivel) &&
            TalentosNivel::AtributoDoAumento(talentos[r].value(ColTalento::Tipo)).isEmpty())
            linha = r;
    m_linhaAumento = linha;
    LayAumento->setVisible(linha > 0);
    if (linha < 1)
        return;
    LbAumento->setText(QString::fromUtf8("+1 Ponto de Atributo do %1º nível:").arg(CelulaTalento(ColTalento::DV, linha).trimmed()));
    const QSignalBlocker b(CmbAumento);
    CmbAumento->setCurrentIndex(
        std::max(0, CmbAumento->findText(TalentosNivel::AtributoDoAumento(CelulaTalento(ColTalento::Tipo, linha)))));
}

void TFrmNiveis::CmbAumentoChange()
{
    const int linha = m_linhaAumento;
    if (linha < 1 || linha >= GridTAL->rowCount() || Sessao().vMontando)
        return;
    NiveisUi::TTraco t("CmbAumentoChange");
    if (!GridTAL->item(linha, ColTalento::Tipo))
        GridTAL->setItem(linha, ColTalento::Tipo, new QTableWidgetItem);
    GridTAL->item(linha, ColTalento::Tipo)->setText(CmbAumento->currentText());
    Desabilita();
}

void TFrmNiveis::GridCLACellClick(int linha)
{
    TSessao &s = Sessao();
    if (linha < 1 || s.vMontando)
        return;
    NiveisUi::TTraco t("GridCLACellClick");
    {
        NiveisUi::TMontando m;
        const QSignalBlocker b(EdtCLasses);
        if (!Celula(linha, ColNivel::Classe).isEmpty()) {
            EdtCLasses->setText(Celula(linha, ColNivel::Classe));
            m_classeDigitada = EdtCLasses->text();
        }
        BtnInfCla->setVisible(!EdtCLasses->text().isEmpty());
        EdtDV->setText(Celula(linha, ColNivel::PV));
        m_dvVisto = EdtDV->text();
        RgPrcCla->setText(QStringLiteral("de ") + EdtCLasses->text());
        BtnPVCla->setVisible(EdtDV->text().trimmed().isEmpty());
        EdtDV->setReadOnly(!EdtDV->text().trimmed().isEmpty() && !s.vMestre);
        LayAtribs->setEnabled(linha == 1);
        LbAviso->setVisible(linha != 1);
        LaySoAtrib->setEnabled(PaginaNiveis::AtributosEditaveis(linha, Campanha().vAtrPDJ));
    }
    bool ok = false;
    const int dv = Celula(linha, ColNivel::Nivel).toInt(&ok);
    const int indice = CmbNiveis->findText(QStringLiteral("%1").arg(ok ? dv : linha, 2, 10, QLatin1Char('0')));
    if (indice >= 0 && indice != CmbNiveis->currentIndex())
        CmbNiveis->setCurrentIndex(indice);
    GridCLA->setCurrentCell(linha, ColNivel::Classe);
    // A racial hit die keeps its class.
    const bool racial = !EstadoPersonagem().nomeRaca.isEmpty() &&
                        Celula(linha, ColNivel::Classe) == EstadoPersonagem().nomeRaca;
    EdtCLasses->setEnabled(!racial);
    BtnLocCLA->setEnabled(!racial);
}

void TFrmNiveis::EdtCLassesKeyUp()
{
    if (!Pronto())
        return;
    const QString digitado = EdtCLasses->text();
    const QString antes = m_classeDigitada;
    m_classeDigitada = digitado;
    // Erasing is never undone by a completion: nothing new was typed when the text is
    // what was typed before, or a part of its beginning.
    if (digitado.size() < 3 || antes.startsWith(digitado, Qt::CaseInsensitive))
        return;
    NiveisUi::TTraco t("EdtCLassesKeyUp");
    const QStringList nomes = ClassesNivel::Nomes(ClassesNivel::PadraoBusca(digitado), Campanha().vBanCLA,
                                                  Campanha().vFontes);
    const QString novo = ClassesNivel::Completa(digitado, nomes, NiveisUi::Le(GridCLA));
    if (novo == digitado)
        return;
    // The completed part stays selected, so the next letter typed replaces it.
    const QSignalBlocker b(EdtCLasses);
    EdtCLasses->setText(novo);
    EdtCLasses->setSelection(int(novo.size()), int(digitado.size()) - int(novo.size()));
    EdtCLassesChange();
}

void TFrmNiveis::EdtCLassesChange()
{
    BtnInfCla->setVisible(!EdtCLasses->text().isEmpty());
}

void TFrmNiveis::EdtCLassesExit()
{
    EdtCLassesChange();
    if (!Pronto() || Sessao().vMontando)
        return;
    const int linha = GridCLA->currentRow();
    const QString atual = Celula(linha, ColNivel::Classe);
    const QString texto = EdtCLasses->text().trimmed();
    if (linha < 1 || atual.isEmpty() || texto.isEmpty() || texto == atual)
        return;
    if (ClassesNivel::IdDoNome(texto) <= 0)
        return;
    NiveisUi::TTraco t("EdtCLassesExit");
    if (Ligacoes().Pergunta)
        Ligacoes().Pergunta(QString::fromUtf8("Confirma Prosseguir com a Alteração da Classe, sortear um novo DV e resetar os "
                               "talentos?"),
                            223, linha, texto);
}

void TFrmNiveis::BtnInfClaClick()
{
    const QString nome = EdtCLasses->text().trimmed();
    if (nome.isEmpty())
        return;
    NiveisUi::TTraco t("BtnInfClaClick");
    Sessao().FormReady = false;
    Aparencia::GetSize(this);
    const qint64 id = ClassesNivel::IdDoNome(nome);
    Descricoes::Ler(this, QString::number(id), nome, Descricoes::Classes);
}

void TFrmNiveis::BtnLocCLAClick()
{
    NiveisUi::TTraco t("BtnLocCLAClick");
    TLigacoesNiveis &l = Ligacoes();
    if (l.CalculoBase)
        l.CalculoBase();
    Descricoes::TPedidoEscolha p;
    p.PickKind = QStringLiteral("Classes");
    p.destino.nome = QStringLiteral("FrmNiveis");
    p.destino.dono = this;
    p.destino.niveis = this;
    const TEstadoPersonagem &e = EstadoPersonagem();
    if (e.idRaca.trimmed().isEmpty() && e.nomeRaca.trimmed().isEmpty()) {
        EdtCLasses->setText(QString::fromUtf8(ClassesNivel::DefinaRaca));
    } else {
        const bool primeiro = CmbNiveis->currentIndex() <= 0;
        p.PrimeiroNivel = primeiro;
        p.LevelClassList = ClassesNivel::ClassesDoSeletor(
            primeiro, GridCLA->rowCount(), Uteis::PrereqsBySource(QStringLiteral("classe"), QStringLiteral("P")));
        const int linha = GridCLA->currentRow();
        if (linha >= 2)
            p.PickPreselect = Celula(linha, ColNivel::Classe);
        else if (LinhasNivel() > 0)
            p.PickPreselect = Celula(LinhasNivel(), ColNivel::Classe);
    }
    Sessao().FormReady = false;
    Aparencia::GetSize(this);
    Descricoes::Escolher(this, p);
}

void TFrmNiveis::ClasseEscolhida(const QString &nome)
{
    EdtCLasses->setText(nome);
    BtnSetCla->show();
}

void TFrmNiveis::TalentoEscolhido(const QString &nome)
{
    EdtTalento->setText(nome);
    BtnTAL->show();
    // The pick is the choice: a feat that asks nothing more goes into its row at once, as if
    // "Escolher" were clicked (it was lost when the user went on without clicking it).
    if (!Sessao().vMontando && CmbTalTp->isHidden())
        BtnTALClick();
}

void TFrmNiveis::ClassesElegiveis(const QList<qint64> &ids)
{
    m_elegiveis = ids;
}

void TFrmNiveis::MudaClasse(int nivel, const QString &classe)
{
    NiveisUi::TTraco t("MudaClasse");
    if (nivel < 1 || nivel >= GridCLA->rowCount())
        return;
    // The choices made on the feat table come back after the reset.
    QList<QStringList> &mantidas = Uteis::EscolhasPendentes();
    for (int r = 1; r < GridTAL->rowCount(); ++r) {
        const QString nome = CelulaTalento(ColTalento::Texto, r);
        if (nome == QLatin1String("+1 Ponto no Atributo"))
            mantidas << QStringList{QStringLiteral("Atributo"), CelulaTalento(ColTalento::Tipo, r),
                                    CelulaTalento(ColTalento::DV, r)};
        else if (CelulaTalento(ColTalento::Edita, r) == QLatin1String("S") && !nome.isEmpty())
            mantidas << QStringList{nome, CelulaTalento(ColTalento::DV, r), QString()};
    }
    SelecionaNivel(nivel);
    GridCLA->setCurrentCell(nivel, ColNivel::Classe);
    {
        const QSignalBlocker b(EdtCLasses);
        EdtCLasses->setText(classe);
    }
    EdtDV->clear();
    BtnPVClaClick();
    AplicaClasse(nivel, classe, EdtDV->text(), false, true);
}

void TFrmNiveis::BtnSetClaClick()
{
    if (CmbNiveis->currentIndex() < 0 || Sessao().vMontando)
        return;
    bool ok = false;
    int nivel = CmbNiveis->currentText().toInt(&ok);
    if (!ok || nivel < 1)
        nivel = 1;
    AplicaClasse(nivel, EdtCLasses->text().trimmed(), EdtDV->text(), BtnSetCla->property("tag").toInt() == 1, false);
}

void TFrmNiveis::AplicaClasse(int nivel, const QString &nome, const QString &pv, bool forcado, bool reseta)
{
    TSessao &s = Sessao();
    if (s.vMontando)
        return;
    NiveisUi::TTraco t("BtnSetClaClick");
    // The forced run is for this one press: a later one is checked again, also when this
    // one stops early.
    BtnSetCla->setProperty("tag", 0);
    TLigacoesNiveis &l = Ligacoes();
    TEstadoPersonagem &e = EstadoPersonagem();
    bool aplicada = false;
    {
        NiveisUi::TMontando m;
        const auto alerta = [&l](const char *texto) {
            if (l.Alerta)
                l.Alerta(QString::fromUtf8(texto));
        };
        // A class typed on a later level fills the first empty one: a level stored past a
        // gap would leave hit dice without a class.
        if (const int livre = PaginaNiveis::NivelDeGravacao(NiveisUi::Le(GridCLA), nivel); livre != nivel) {
            nivel = livre;
            SelecionaNivel(nivel);
        }
        if (nome.trimmed().isEmpty()) {
            alerta(ClassesNivel::DefinaClasse);
            return;
        }
        const qint64 id = ClassesNivel::IdDoNome(nome);
        const std::optional<TClasseRegras> classe = id > 0 ? RegrasClasse::Classe(id) : std::nullopt;
        if (!classe) {
            alerta(ClassesNivel::NaoEncontrada);
            return;
        }
        if (nivel == 1 && !ClassesNivel::TipoPrimeiroNivel(classe->tipo)) {
            alerta(ClassesNivel::DeveSerInicial);
            return;
        }
        e.logConfirmado += e.logPendente;
        if (nivel <= e.dadosVidaRaciais &&
            Celula(nivel, ColNivel::Classe) == ClassesNivel::RotuloRacial(e.tipoCriatura, e.nomeRaca)) {
            alerta(ClassesNivel::NaoAlterado);
            return;
        }
        const QString idClasse = QString::number(id);
        const bool mudou = Celula(nivel, ColNivel::IdClasse) != idClasse;
        if (!forcado) {
            Uteis::RelatorioPrereqs() = QStringLiteral("F");
            const TResultadoPrereqs r =
                Uteis::CheckPrereqs(classe->preRequisitos + Uteis::ClassSkillPrereqs(idClasse), QStringLiteral("P"));
            if (!r.atende) {
                if (l.Pergunta)
                    l.Pergunta(QString::fromUtf8("O Personagem não atende aos Requisitos da Classe!\r") + r.relatorio +
                                   QStringLiteral("\r") + QString::fromUtf8("Deseja Continuar?"),
                               224, nivel, ClassesNivel::TextoPedido(pv, reseta, nome));
                return;
            }
        }
        if (mudou)
            s.vAbrirNiveis = true;

        // The level's hit points: the full die on level 1.
        QString valor = pv;
        if (nivel == 1) {
            const QString dado =
                PontosVida::Dado(e.idModelo.trimmed().toInt(), Uteis::GetTag(e.registroModelo, QStringLiteral("DV")),
                                 Uteis::HitDie(QStringLiteral("C"), idClasse));
            const std::optional<int> faces = PontosVida::Faces(Uteis::DigitsOnly(dado));
            valor = faces ? QString::number(*faces) : QString::number(classe->dado);
        }
        TPontosVida &vida = EstadoBeneficios().pv;
        const int termo = PontosVida::TermoConstituicao(PersonagemRegras().modificadores[2]);
        const ClassesNivel::TAplicacao a = ClassesNivel::Aplica(NiveisUi::Le(GridCLA), nivel, {idClasse, nome, valor}, termo);
        NiveisUi::Copia(GridCLA, a.niveis, ColNivel::Colunas);
        GridCLA->setCurrentCell(nivel, ColNivel::Classe);
        // The maximum comes from the levels on the page: the one held in memory is zeroed by
        // the reassembly after each save, and a sum on top of it stored a few hit points as
        // the current ones. The damage the sheet keeps stays taken.
        QStringList pvs;
        for (int r = 1; r < GridCLA->rowCount(); ++r)
            if (!Celula(r, ColNivel::IdClasse).trimmed().isEmpty())
                pvs << Celula(r, ColNivel::PV);
        vida.PV_MAX = PontosVida::Maximo(pvs, termo);
        vida.PV_ATU = vida.PV_MAX - std::max(0, vida.PV_DN);
        if (EdtAjuste->text().trimmed().toInt() > 0)
            Niveis(EdtXP->text().trimmed().toInt());
        {
            const QSignalBlocker b(EdtDV);
            EdtDV->setText(valor);
        }
        m_dvVisto = valor;
        m_classePendente = false;
        EdtCLasses->setPlaceholderText(QStringLiteral("Classe"));
        GravaPV(vida.PV_ATU);
        aplicada = true;
    }
    // The level's class gives its skill points and class skills at once: the labels
    // counted the level without them until the page was opened again.
    if (aplicada) {
        RgPrcAllChange();
        PericiasGastas(CmbNiveis->currentIndex() + 1);
    }
    if (s.vAbrirNiveis && aplicada)
        MostraBloqueio(0);
    Desabilita();
    if (aplicada && reseta)
        RessetarTalento();
}

void TFrmNiveis::MostraBloqueio(int abaixo)
{
    m_bloqueioAbaixo = abaixo;
    if (LayNiveis->layout())
        LayNiveis->layout()->activate();
    const int largura = LayNiveis->width();
    PBlockT->setGeometry(0, 0, largura, Lay03Classes->y());
    // Under the abilities' change the initial scores themselves stay reachable.
    const int de = abaixo > 0 ? Lay02Atributos->y() + LayAtribs->y() + LaySoAtrib->geometry().bottom() + 4
                              : Lay03Classes->y() + Lay03Classes->height();
    PBlockB->setGeometry(0, de, largura, std::max(0, LayNiveis->height() - de));
    LbBloqueio->setText(abaixo > 0
                            ? QStringLiteral("Atributos alterados: clique em Salvar para continuar. O restante da "
                                             "página é refeito com os novos valores.")
                            : QStringLiteral("Classe aplicada: clique em Salvar para continuar. Perícias, talentos e "
                                             "magias deste nível são refeitos com a nova classe."));
    // The note sits under the ability scores, which stay worth reading while the page
    // waits: at the top of the panel it was drawn over their labels.
    const int topo = abaixo > 0 ? 8 : std::max(8, Lay04Pericias->y() - de + 8);
    LbBloqueio->setGeometry(8, topo, std::max(0, largura - 16), LbBloqueio->heightForWidth(std::max(0, largura - 16)) + 16);
    LbBloqueio->show();
    for (QWidget *w : {Lay01XP, Layout37, Lay04Pericias, Lay05Talentos})
        w->setEnabled(false);
    for (QFrame *p : {PBlockT, PBlockB}) {
        p->raise();
        p->show();
    }
}

void TFrmNiveis::BtnDelClaClick()
{
    TSessao &s = Sessao();
    if (s.vMontando)
        return;
    NiveisUi::TTraco t("BtnDelClaClick");
    NiveisUi::TMontando m;
    const TEstadoPersonagem &e = EstadoPersonagem();
    const int ultima = LinhasNivel();
    if (ultima <= e.dadosVidaRaciais &&
        Celula(ultima, ColNivel::Classe) == ClassesNivel::RotuloRacial(e.tipoCriatura, e.nomeRaca)) {
        if (Ligacoes().Alerta)
            Ligacoes().Alerta(QString::fromUtf8(ClassesNivel::NaoExcluido));
        return;
    }
    const int linha = GridCLA->currentRow();
    if (linha < 1 || Celula(linha, ColNivel::Classe).isEmpty())
        return;
    // The rows below move up and are saved under their new numbers: the last number's
    // record would otherwise stay behind as a level the character no longer has.
    for (const QString &n : {Celula(linha, ColNivel::Nivel), QString::number(ultima)})
        if (!n.isEmpty())
            Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("D"), QStringLiteral("Niveis"), RegistroNivel::Chave(n.toInt()));
    NiveisUi::Copia(GridCLA, ClassesNivel::Exclui(NiveisUi::Le(GridCLA), linha), ColNivel::Colunas);
    GridCLA->setCurrentCell(std::min(linha, LinhasNivel()), ColNivel::Classe);
    Desabilita();
}

void TFrmNiveis::RessetarTalento()
{
    NiveisUi::TTraco t("RessetarTalento");
    Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("E"), QStringLiteral("Talentos"), QString());
    Sessao().vAbrirNiveis = true;
    BtnResetTal->setProperty("tag", 1);
    BtnSalvarClick();
    BtnResetTal->setProperty("tag", 0);
}
