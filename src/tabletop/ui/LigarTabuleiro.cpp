#include "LigarTabuleiro.h"

#include "Beneficios.h"
#include "BotoesVTT.h"
#include "FrmAcoes.h"
#include "FrmAliados.h"
#include "FrmFormas.h"
#include "MontaAliado.h"
#include "Concessoes.h"
#include "CompartilhaVTT.h"
#include "ConfigVTT.h"
#include "FrmCenas.h"
#include "EditorEventosVTT.h"
#include "EditorVTT.h"
#include "EntradaVTT.h"
#include "EnvioQuadro.h"
#include "EstadoPersonagem.h"
#include "EstadoRegras.h"
#include "FabricaPersonagem.h"
#include "FrmCamPer.h"
#include "FrmFichas.h"
#include "FrmINI.h"
#include "FrmRolagens.h"
#include "FrmTokens.h"
#include "PaineisTokensVTT.h"
#include "GatilhosVTT.h"
#include "EventosVTT.h"
#include "FrmVTT.h"
#include "GuiaPersonagem.h"
#include "LinhaEventosVTT.h"
#include "Janelas.h"
#include "MapaVTT.h"
#include "AlcasVTT.h"
#include "MarcasVTT.h"
#include "MenuTokenVTT.h"
#include "VizinhosRolagem.h"
#include "Listas.h"
#include "Alvos.h"
#include "Consulta.h"
#include "QuadroCanais.h"
#include "ServicoAcoes.h"
#include "Sessao.h"
#include "Stores.h"
#include "Tags.h"
#include "TextosVTT.h"
#include "TokensQuadro.h"
#include "Trace.h"
#include "Vizinhos.h"
#include "VizinhosCombate.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTableView>
#include <QTimer>

namespace TabuleiroUi {

namespace {

std::unique_ptr<TQuadroCanalVTT> &canalMestreVTT()
{
    static std::unique_ptr<TQuadroCanalVTT> c;
    return c;
}
std::unique_ptr<TQuadroJogadorVTT> &canalJogadorVTT()
{
    static std::unique_ptr<TQuadroJogadorVTT> c;
    return c;
}

bool abridorConhecido()
{
    for (const char *f : {"FrmINI", "FrmFichas", "FrmAliados", "FrmFormas"})
        if (Uteis::ListContains(QString::fromLatin1(f), Sessao().CallingFormName, true, true, true))
            return true;
    return false;
}

QString celulaMovimento(int linha, int coluna)
{
    return PersonagemRegras().movimento.value(linha).value(coluna);
}

CarregaCena::TPersonagemQuadro personagemQuadro()
{
    const TSessao &s = Sessao();
    const TPersonagemRegras &r = PersonagemRegras();
    CarregaCena::TPersonagemQuadro p;
    p.id = s.vID_PER;
    p.nome = EstadoPersonagem().PerNome.isEmpty() ? s.vNomePer : EstadoPersonagem().PerNome;
    p.usuario = s.vUsuario;
    p.tamanho = r.tamanho;
    p.tamanhoFicha = Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("L"), QStringLiteral("Persona"),
                                     QStringLiteral("Tamanho"));
    // The race's (or shape's) row holds the base speeds, the conditional row the bonuses.
    p.baseTerra = celulaMovimento(LinhaMovimento::Raca, 0);
    p.bonusTerra = celulaMovimento(LinhaMovimento::Condicional, 0);
    p.baseVoo = celulaMovimento(LinhaMovimento::Raca, 3);
    p.bonusVoo = celulaMovimento(LinhaMovimento::Condicional, 3);
    const QString registro = r.idCorpoAlt > 0 ? r.registroCorpoAlt : r.registroRaca;
    p.registroTerra = Uteis::GetTag(registro, QStringLiteral("DESL_TERRA"));
    p.registroVoo = Uteis::GetTag(registro, QStringLiteral("DESL_VOO"));
    return p;
}

QVector<CarregaCena::TCombatente> combatentesINI()
{
    QVector<CarregaCena::TCombatente> v;
    if (!FrmINI)
        return v;
    const TGradeIniciativa &g = FrmINI->grade;
    for (int l = 1; l < g.RowCount(); ++l) {
        CarregaCena::TCombatente c;
        c.nome = g.Cell(ColunaGrade::Nome, l);
        c.pv = g.Cell(ColunaGrade::PV, l);
        c.coluna4 = g.Cell(ColunaGrade::Desconhecido, l);
        c.tp = g.Cell(ColunaGrade::TP, l);
        c.id = g.Cell(ColunaGrade::ID, l);
        c.idMonstro = g.Cell(ColunaGrade::IdMon, l);
        c.idModelo = g.Cell(ColunaGrade::IdMod, l);
        c.linha = g.Cell(ColunaGrade::IniRow, l);
        c.listar = g.Cell(ColunaGrade::Listar, l);
        if (!c.tp.isEmpty())
            v.append(c);
    }
    return v;
}

void reiniciaRetorno(QTimer *t, int intervalo)
{
    if (!t)
        return;
    t->stop();
    t->setInterval(intervalo);
    t->start();
}

}

TFrmVTT *Formulario()
{
    if (!FrmVTT) {
        FrmVTT = new TFrmVTT(std::make_unique<TPecasMapa>());
        canalMestreVTT() = std::make_unique<TQuadroCanalVTT>(*FrmVTT);
        canalJogadorVTT() = std::make_unique<TQuadroJogadorVTT>(*FrmVTT);
    }
    return FrmVTT;
}

void Abrir()
{
    if (!abridorConhecido())
        Sessao().CallingFormName = Sessao().vPDJ ? QStringLiteral("FrmFichas") : QStringLiteral("FrmINI");
    TFrmVTT *f = Formulario();
    if (f->isVisible()) {
        f->raise();
        f->activateWindow();
        return;
    }
    Shell::MostrarFormulario(f);
}

void Destruir()
{
    canalMestreVTT().reset();
    canalJogadorVTT().reset();
    FrmCenasUi::Destruir();
    delete FrmVTT;
    FrmVTT = nullptr;
}

void LigarAbridores()
{
    TVizinhosCombate &c = VizinhosCombate();
    c.VTT = [] { Abrir(); };
    c.VTTAberto = [] {
        if (!FrmVTT || !FrmVTT->isVisible())
            return false;
        FrmVTT->raise();
        FrmVTT->activateWindow();
        return true;
    };
    c.Quadro = []() -> IQuadroVTT * { return FrmVTT && FrmVTT->isVisible() ? FrmVTT : nullptr; };
    c.QuadroCanal = []() -> IQuadroCanal * { return FrmVTT ? canalMestreVTT().get() : nullptr; };
    // The layer objects' presses, the players' fog, walls and automatic visibility, the
    // text editor.
    MapaVTT::SetObjetos(std::make_unique<AlcasVTT::TObjetosVTT>());
    // A press on a fog area or wall selects its row in the scene editor; the picker's
    // chosen object lands in the editor's link box, whose change stores it in the row.
    AlcasVTT::Vizinhos().SelecionaLinha = [](int camada, int linha) {
        if (!FrmVTT)
            return;
        if (camada == 1)
            LinhaEventosVTT::GridEventosCellClick(*FrmVTT, linha);
        else
            EditorVTT::Editor(*FrmVTT)->GridCellClick(camada, linha);
    };
    // Picking an event's row fills the events editor's inputs.
    LinhaEventosVTT::Vizinhos().PreencheCaixas = &EventosVTT::PreencheCaixas;
    BuscaTokensUi::Vizinhos().ImagemCena = [](const QString &url) {
        if (FrmVTT)
            EditorVTT::Editor(*FrmVTT)->EdtImgUrl->setText(url);
    };
    // The turn engine's board: the actor's token alerted, the board closed for everybody.
    c.AvisaVTT = [](const QString &linha, const QString &dono, bool status, const QString &legenda) {
        if (!FrmVTT || !FrmVTT->isVisible())
            return;
        MarcasVTT::Alerta(*FrmVTT, QString(), linha, -1);
        if (status)
            FrmVTT->SetStatus(QString(), dono, QString(), -1);
        FrmVTT->setWindowTitle(legenda);
    };
    c.FechaVTT = [] {
        if (FrmVTT && FrmVTT->isVisible())
            MarcasVTT::VTTOFF(*FrmVTT);
    };
    // A token's visibility set on the master's board reaches the tracker's row and targets.
    MarcasVTT::Vizinhos().ListarINI = [](const QString &grid, const QString &ver) {
        if (!FrmINI || grid.isEmpty())
            return;
        TGradeIniciativa &g = FrmINI->grade;
        for (int l = 1; l < g.RowCount(); ++l)
            if (g.Cell(ColunaGrade::IniRow, l) == grid)
                g.SetCell(ColunaGrade::Listar, l, ver);
    };
    MarcasVTT::Vizinhos().ListaAlvos = [] { Uteis::ListaAlvos(false); };
    // A roll logged while the scene is open: the other boards read the log again.
    Uteis::SetVttLogSender([] {
        if (FrmVTT && FrmVTT->isVisible())
            MarcasVTT::EnviaLog(*FrmVTT);
    });
    // A creature the tracker removes takes its token off every board.
    c.ApagaToken = [](const QString &chaveLinha) { TokensQuadro::ApagaTokenLinha(chaveLinha); };
    // The dice form unmarks the targets "Atacar" and "Selecionar" handed it once it rolled.
    VizinhosRolagem().mesa.existe = [] { return FrmVTT && FrmVTT->isVisible(); };
    VizinhosRolagem().mesa.Desmarcar = [] {
        if (FrmVTT)
            MenuTokenVTT::Desmarcar(*FrmVTT);
    };
    // The trap and door flow: the dice form reads the event's values and, once closed,
    // resumes the flow; the flow's rolls go through the tracker's roll.
    VizinhosRolagem().mesa.valor = [](const QString &controle) { return EventosVTT::Valor(controle); };
    VizinhosRolagem().mesa.Armadilha = [](int e, int t) {
        if (FrmVTT)
            EventosVTT::Armadilha(*FrmVTT, e, t);
    };
    EventosVTT::Vizinhos().Rolar = [] {
        if (FrmINI)
            FrmINI->BtnRolaClick();
    };
    // The token menu: the board's roll button opens the dice form of whoever opened the
    // board; the players panel's visibility goes through the board's own; an undone move
    // closes the fog it opened.
    MenuTokenVTT::Vizinhos().Rolar = [] {
        const QString &quem = Sessao().CallingFormName;
        const auto abriu = [&quem](const char *f) {
            return Uteis::ListContains(QString::fromLatin1(f), quem, true, true, true);
        };
        if (abriu("FrmINI") && FrmINI)
            FrmINI->BtnRolaClick();
        else if (abriu("FrmFormas"))
            DadosUi::AbrirDasFormas();
        else if (abriu("FrmAliados"))
            DadosUi::AbrirDosAliados();
        else if (abriu("FrmFichas"))
            DadosUi::AbrirDaFicha();
    };
    MenuTokenVTT::Vizinhos().SetVer = [](const QString &lista, int t) {
        if (FrmVTT)
            MarcasVTT::SetVer(*FrmVTT, lista, t);
    };
    MenuTokenVTT::Vizinhos().FechaNevoas = [] {
        if (FrmVTT)
            GatilhosVTT::FechaAbertas(*FrmVTT);
    };
    // "Sim" to the scene's close question clears every token of the board.
    ConfigVTT::Vizinhos().LimparTokens = [] {
        if (FrmVTT)
            PaineisTokensVTT::LimparTokens(*FrmVTT);
    };
    // The scene library: its form, the board's share panel and the entry's copy of a slot.
    ConfigVTT::Vizinhos().Biblioteca = [] {
        if (FrmVTT)
            FrmCenasUi::Abrir(*FrmVTT);
    };
    ConfigVTT::Vizinhos().Compartilha = [](const QString &link) {
        if (FrmVTT)
            CompartilhaVTT::Abre(*FrmVTT, link);
    };
    ConfigVTT::Vizinhos().CompCena = [](qint64 id) {
        QString erro;
        if (FrmVTT && !CompartilhaVTT::CompCena(*FrmVTT, id, &erro))
            FrmVTT->Avisa(QStringLiteral("O Cenário Compartilhado NÃO foi atualizado: ") + erro, TFrmVTT::TAviso::Erro);
    };
    // The picker's choices for the group panel's marked tokens and the new free token.
    BuscaTokensUi::Vizinhos().GrupoMarcados = [] {
        return FrmVTT ? PaineisTokensVTT::ChavesMarcadas(*FrmVTT) : QStringList();
    };
    BuscaTokensUi::Vizinhos().NovoToken = [](const QString &url) {
        if (FrmVTT)
            PaineisTokensVTT::NovoToken(*FrmVTT, url);
    };
    // A player the master lent a character to controls its tokens while the grant lives.
    c.Concessao = [](const QString &usuario, qint64 idPer) {
        bool ok = false;
        const qint64 u = usuario.trimmed().toLongLong(&ok);
        try {
            return ok && u > 0 && Concessoes::Viva(idPer, u);
        } catch (const std::exception &e) {
            Uteis::AppendError(QStringLiteral("TFrmVTT - Concessao: ") + QString::fromUtf8(e.what()));
            return false;
        }
    };
    // The movement the board counted, for the character's turn end (the tracker's line of
    // the turn that ends reads it through the board, IQuadroVTT::Movimento).
    TFrmFichas::Ligacoes().turno.Movimento = [] { return EntradaVTT::MovimentoFicha(FrmVTT); };
    TFrmFichas::Ligacoes().Quadro = []() -> IQuadroJogador * { return FrmVTT ? canalJogadorVTT().get() : nullptr; };
    // The sheet's hit points, its transformation's size and the actions' conditions reach
    // the character's token on this board; the others hear of them through the channel.
    TFrmFichas::Ligacoes().TokenPV = [](const QString &pv, const QString &chave) {
        if (FrmVTT)
            FrmVTT->SetPV(pv, chave, QString(), -1);
    };
    TServicosTransf &transf = TFrmFichas::Ligacoes().transf;
    transf.QuadroAberto = [] { return FrmVTT && FrmVTT->isVisible(); };
    transf.SetTAM = [](const QString &espaco, const QString &alcance, const QString &chave) {
        if (FrmVTT)
            FrmVTT->SetTAM(espaco, alcance, chave, QString(), -1);
    };
    transf.EnviaQuadro = [](const QString &texto, const QString &destino) {
        ::EnviaCallBack(destino, texto, EstadoQuadro().tokens);
    };
    ServicoAcoes().vizinhos.StatusTabuleiro = [](const QString &dono) {
        if (FrmVTT)
            FrmVTT->SetStatus(QString(), dono, QString(), -1);
    };
    VizinhosCampanha().FecharVTT = [] {
        if (FrmVTT && FrmVTT->isVisible())
            FrmVTT->BtnCloseClick();
    };
    // A player's board brings his sheet forward: the sheet form, else his character's
    // sheet button.
    TextosVTT::Vizinhos().Ficha = [] {
        if (FrmFichas) {
            FrmFichas->show();
            FrmFichas->raise();
            FrmFichas->activateWindow();
        } else if (FrmCamPer) {
            FrmCamPer->BtnTFICClick();
        }
    };
    TabuleiroPersonagem().Atual = []() -> QWidget * { return FrmVTT; };
    TabuleiroPersonagem().Novo = []() -> QWidget * { return Formulario(); };

    // The bar's roll, actions and end-of-turn buttons run the opener's own.
    BotoesVTT::TVizinhosBotoes &b = BotoesVTT::Vizinhos();
    b.INI.Rola = [] {
        if (FrmINI)
            FrmINI->BtnRolaClick();
    };
    b.INI.Acoes = [] {
        if (FrmINI)
            FrmINI->BtnAcoesClick();
    };
    b.Ficha.Rola = [] {
        if (FrmFichas)
            FrmFichas->BtnRolaClick();
    };
    b.Ficha.Acoes = [] {
        if (FrmFichas)
            FrmFichas->BtnTACTClick();
    };
    b.Formas.Rola = [] {
        if (FrmFormas)
            FrmFormas->BtnRolaClick();
    };
    b.Formas.Acoes = [] {
        if (FrmFormas)
            FrmFormas->Entrada(Guia::TACT);
    };
    b.Aliados.Rola = [] {
        if (FrmAliados)
            FrmAliados->BtnRolaClick();
    };
    b.Aliados.Acoes = [] {
        if (FrmAliados)
            FrmAliados->BtnTACTClick();
    };
    b.FrenteRolagens = [] {
        if (FrmRolagens && FrmRolagens->isVisible()) {
            FrmRolagens->raise();
            FrmRolagens->activateWindow();
        }
    };
    b.FrenteAcoes = [] {
        if (AcoesUi::FrmAcoes && AcoesUi::FrmAcoes->isVisible()) {
            AcoesUi::FrmAcoes->raise();
            AcoesUi::FrmAcoes->activateWindow();
        }
    };
    b.FinalizaFicha = [] {
        if (FrmFichas)
            FrmFichas->BtnFinalizaClick();
    };
    b.FinalizaAliado = [] {
        if (FrmAliados)
            FrmAliados->BtnFinalizaClick();
    };
    b.DonoAgindo = []() -> QString { return FrmAliados ? EstadoAliado().chave : QString(); };

    TFontesVTT &f = Fontes();
    f.Combatentes = &combatentesINI;
    f.RotuloINI = [] { return FrmINI && FrmINI->LbTop10 ? FrmINI->LbTop10->text() : QString(); };
    f.RotuloFicha = [] {
        return FrmFichas && FrmFichas->LayGuia && FrmFichas->LayGuia->LbTurno[1] ? FrmFichas->LayGuia->LbTurno[1]->text()
                                                                                 : QString();
    };
    f.Personagem = &personagemQuadro;
    f.PVFicha = [] { return FrmFichas && FrmFichas->EdtPV ? FrmFichas->EdtPV->text() : QString(); };
    f.RetornosFicha = [](int intervalo) {
        if (FrmFichas)
            reiniciaRetorno(FrmFichas->TRetorno, intervalo);
    };
    f.RetornosINI = [](int intervalo) {
        if (FrmINI)
            reiniciaRetorno(FrmINI->TRetorno, intervalo);
    };
    f.FechouINI = [] {
        if (!FrmINI)
            return;
        if (const QScreen *tela = QGuiApplication::primaryScreen())
            FrmINI->resize(tela->availableGeometry().width(), FrmINI->height());
        FrmINI->BtnExpClick();
    };
    // The allies and shapes forms are not built yet: they answer no window.
    f.JanelaAbridor = [](Zoom::TAbridor a) -> QWidget * {
        switch (a) {
        case Zoom::TAbridor::INI: return FrmINI;
        case Zoom::TAbridor::Ficha: return FrmFichas;
        default: return nullptr;
        }
    };
    f.SelecionaINI = [](const QString &grid) {
        if (!FrmINI || grid.isEmpty())
            return;
        TGradeIniciativa &g = FrmINI->grade;
        int linha = -1;
        for (int l = g.RowCount() - 1; l >= 1 && linha < 0; --l)
            if (g.Cell(ColunaGrade::IniRow, l) == grid)
                linha = l;
        if (linha <= 0 || linha == g.CurrentRow())
            return;
        if (QTableView *v = FrmINI->Grid) {
            const int coluna = v->currentIndex().isValid() ? v->currentIndex().column() : ColunaGrade::Nome;
            v->setCurrentIndex(g.index(linha, coluna));
        }
        g.SetSelecionada(linha);
        FrmINI->GridClick(true);
    };
    f.ChaveINIAtual = []() -> QString {
        if (!FrmINI || FrmINI->grade.CurrentRow() < 1)
            return {};
        return FrmINI->grade.Cell(ColunaGrade::IniRow, FrmINI->grade.CurrentRow());
    };
    f.BarraAbridor = [](Zoom::TAbridor a, bool expandida) {
        if (a == Zoom::TAbridor::INI && FrmINI) {
            if (expandida)
                FrmINI->BtnExpClick();
            else
                FrmINI->BtnRedzClick();
        } else if (a == Zoom::TAbridor::Ficha && FrmFichas) {
            FrmFichas->BtnRedzClick();
        }
    };
}

}
