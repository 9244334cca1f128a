// The tracker's live-channel dispatcher wired to this form, the server and the forms
// that land later (board, test form, game commands, control grants).
#include "FrmINI.h"

#include "Concessoes.h"
#include "Consulta.h"
#include "JanelaMensagens.h"
#include "Mensagem.h"
#include "Sessao.h"
#include "Stores.h"
#include "Tags.h"
#include "Trace.h"
#include "VizinhosCombate.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

// Builds the table of callbacks through which the channel dispatcher reaches this form, the server
// and the optional neighbours, then creates the dispatcher with it. The neighbours are looked up
// at the moment of each call, not when the table is filled, so one registered later is still
// found. Where one is absent, the callback falls back to a null board, the form's own game
// commands or a direct look at the grants. The messages window below reads its text from that same
// dispatcher and marks it read there.
void TFrmINI::ligaCanal()
{
    TVizinhosCanalMestre v;
    v.Quadro = []() -> IQuadroCanal * {
        const auto &q = VizinhosCombate().QuadroCanal;
        return q ? q() : nullptr;
    };
    v.VTTAberto = [] { return Sessao().vVTTAberto; };
    v.Mensagem = [](const QString &texto) {
        if (Mensagem)
            Mensagem->OK(texto);
        else
            Uteis::AppendError(texto);
    };
    v.MensagensJogadores = [this] { MostraMensagensJogadores(); };
    v.NomeUsuario = [](const QString &id) {
        // An invalid id gives an empty name without asking the server, and a failed lookup is
        // logged and gives the same empty name, so the exception does not leave the callback.
        if (!Uteis::IdValido(id))
            return QString();
        try {
            return Uteis::UserDisplayName(id).trimmed();
        } catch (const std::exception &e) {
            Uteis::AppendError(QStringLiteral("TFrmINI.Retorno - NomeUsuario: ") + QString::fromUtf8(e.what()));
            return QString();
        }
    };
    v.BtnINIClick = [this] { BtnINIClick(); };
    v.Seleciona = [this](int linha) {
        // Keeps the column the master was on and moves only the row; with no current cell it falls
        // back to the name column.
        const int coluna = Grid->currentIndex().isValid() ? Grid->currentIndex().column() : ColunaGrade::Nome;
        Grid->setCurrentIndex(grade.index(linha, coluna));
        grade.SetSelecionada(linha);
        GridClick(false);
    };
    v.EnviaPDJ = [](const QString &idPer, const QString &texto) {
        Uteis::SendCallBack(QStringLiteral("E"), QStringLiteral("PDJ"), Sessao().vID_CMP, idPer, texto);
    };
    v.Item = [](qint64 idItem) {
        return Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("itens"),
                                 QStringLiteral("ID_ITEM,ITEM,ORIGEM,IDENTIFICAR,ID_PER"),
                                 QStringLiteral("ID = ") + QString::number(idItem), QString());
    };
    v.Donos = [] {
        QHash<qint64, QString> donos;
        const auto cmp = Uteis::IdValido(Sessao().vID_CMP);
        if (!cmp)
            return donos;
        Uteis::RecordReader rr(Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("personagem"),
                                                 QStringLiteral("ID,ID_USU"),
                                                 QStringLiteral("ID_CMP = ") + QString::number(*cmp), QString()));
        // Rows whose ID is not valid are skipped; if an ID came twice, the later row's user would
        // replace the earlier one.
        while (rr.next())
            if (const auto id = Uteis::IdValido(rr.value(u"ID")))
                donos.insert(*id, rr.value(u"ID_USU"));
        return donos;
    };
    // A player the master lent a character to counts as its owner while the grant lives.
    v.Concessao = [](const QString &usuario, qint64 idPer) {
        if (const auto &c = VizinhosCombate().Concessao)
            return c(usuario, idPer);
        bool ok = false;
        // Text that is not a whole number leaves ok false, so Viva is not called: " 12 " is
        // trimmed and asks for user 12, while "12a" or an empty text answers false at once.
        const qint64 u = usuario.trimmed().toLongLong(&ok);
        try {
            return ok && Concessoes::Viva(idPer, u);
        } catch (const std::exception &e) {
            Uteis::AppendError(QStringLiteral("TFrmINI.Retorno - Concessao: ") + QString::fromUtf8(e.what()));
            return false;
        }
    };
    v.Veredito = [](const TPedidoVeredito &p) {
        if (const auto &f = VizinhosCombate().Veredito)
            f(p);
        else
            Sessao().vCallDano.clear();  // no test form yet: the request must not hold the poll
    };
    v.Jogo = [this](const QStringList &cabeca, const Canal::TComando &c) {
        if (const auto &f = VizinhosCombate().Jogo)
            f(cabeca, c);
        else
            jogo.Executa(c);
    };
    // The table is moved away here, so every callback has to be set above this line.
    canal = std::make_unique<TCanalMestre>(grade, std::move(v));
}

void TFrmINI::MostraMensagensJogadores()
{
    // The window is built and its button connected once; later calls reuse it, since the button
    // only hides it.
    if (!FrmMensagens) {
        const Shell::TJanelaMensagens j =
            Shell::CriaJanelaMensagens(this, QStringLiteral("Enviadas pelos jogadores (o nome é o da conta de quem enviou):"));
        FrmMensagens = j.janela;
        MemoMensagens = j.memo;
        BtnMensagensLidas = j.lidas;
        connect(BtnMensagensLidas, &QPushButton::clicked, this, [this] { BtnMensagensLidasClick(); });
    }
    // The text is fetched anew on each call, and is empty while no dispatcher exists.
    Shell::MostraJanelaMensagens({FrmMensagens, MemoMensagens, BtnMensagensLidas}, this,
                                 canal ? canal->MensagensJogadores().Texto() : QString());
}

void TFrmINI::BtnMensagensLidasClick()
{
    if (canal)
        canal->MensagensJogadores().Lidas();
    if (FrmMensagens)
        FrmMensagens->hide();
}
