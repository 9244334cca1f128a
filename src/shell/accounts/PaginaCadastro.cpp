/*
 * Collects the data of a new account, has the server mail a key and then sends key and data
 * together to create the account. Leaving a field runs its check, which marks the field and ends
 * in PodeCadasrar, the gate for the key button. Both server steps run Checar first, then
 * Campos::Conferir and PodeCadasrar, so they do not depend on the user having visited each field.
 * BtnChaveCClick must succeed before BtnConcluirClick goes on, and vEmailChave carries that fact
 * between them. A 409 answer in either step sends the user to recovery instead.
 */
#include "PaginaCadastro.h"

#include "Campos.h"
#include "Conexao.h"
#include "ContaServidor.h"
#include "Contas.h"
#include "Tags.h"
#include "Temas.h"
#include "Trace.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QJsonArray>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TPaginaCadastro::TPaginaCadastro(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PaginaCadastro"));
    auto *l = new QVBoxLayout(this);
    EdtNomeC = ContaServidor::Campo(l, this, "EdtNomeC", QStringLiteral("Nome ou Apelido (Nick)"),
                                    QStringLiteral("Nome que será identificado pelo mestre e jogadores"));
    EdtEmailC = ContaServidor::Campo(l, this, "EdtEmailC", QStringLiteral("E-mail (Login)"), QString());
    EdtSenhaC = ContaServidor::Campo(l, this, "EdtSenhaC", QStringLiteral("Senha"), QString());
    EdtSenhaC->setEchoMode(QLineEdit::Password);
    BtnPassC = ContaServidor::Olho(EdtSenhaC, "BtnPassC");
    Campos::Dica(EdtSenhaC, ContaServidor::kRegrasSenha);
    EdtSenhaCC = ContaServidor::Campo(l, this, "EdtSenhaCC", QStringLiteral("Confirme a Senha"), QString());
    EdtSenhaCC->setEchoMode(QLineEdit::Password);
    BtnPassCC = ContaServidor::Olho(EdtSenhaCC, "BtnPassCC");
    EdtFoneC = ContaServidor::Campo(l, this, "EdtFoneC", QStringLiteral("DDD e Celular"),
                                    QStringLiteral("Número para o contato do mestre e jogadores"));
    ChkFone = new QCheckBox(QStringLiteral("Não exibir o número para o mestre e os jogadores"), this);
    ChkFone->setObjectName(QStringLiteral("ChkFone"));
    l->addWidget(ChkFone);
    l->addWidget(new QLabel(QStringLiteral("Parceiro ou Como cheguei aqui"), this));
    // Left empty here: BtnCadastroClick fills it from the server whenever the page is opened.
    CmbParceiro = new QComboBox(this);
    CmbParceiro->setObjectName(QStringLiteral("CmbParceiro"));
    l->addWidget(CmbParceiro);
    BtnChaveC = new QPushButton(QStringLiteral("Enviar Chave para o e-Mail"), this);
    BtnChaveC->setObjectName(QStringLiteral("BtnChaveC"));
    // Stays disabled until PodeCadasrar finds nothing missing.
    BtnChaveC->setEnabled(false);
    l->addWidget(BtnChaveC);
    EdtChave = ContaServidor::Campo(l, this, "EdtChave", QStringLiteral("Chave de Validação"), QString());
    // What the account cannot be made without is marked (the partner is optional).
    for (QWidget *c : {static_cast<QWidget *>(EdtNomeC), static_cast<QWidget *>(EdtEmailC),
                       static_cast<QWidget *>(EdtSenhaC), static_cast<QWidget *>(EdtSenhaCC),
                       static_cast<QWidget *>(EdtFoneC), static_cast<QWidget *>(EdtChave)})
        Campos::Obrigatorio(c);
    l->addWidget(Campos::Legenda(this));
    BtnConcluir = new QPushButton(QStringLiteral("Concluir Cadastro"), this);
    BtnConcluir->setObjectName(QStringLiteral("BtnConcluir"));
    l->addWidget(BtnConcluir);
    Button1 = new QPushButton(QStringLiteral("Voltar ao Login"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    l->addWidget(Button1);
    l->addStretch();

    // Each check runs as its field is left.
    for (QWidget *w : {static_cast<QWidget *>(EdtNomeC), static_cast<QWidget *>(EdtEmailC),
                       static_cast<QWidget *>(EdtSenhaC), static_cast<QWidget *>(EdtSenhaCC),
                       static_cast<QWidget *>(EdtFoneC), static_cast<QWidget *>(EdtChave),
                       static_cast<QWidget *>(CmbParceiro)})
        w->installEventFilter(this);
    ContaServidor::LoginMinusculo(EdtEmailC);
    // Holding either eye button reveals both passwords, and letting go hides both, so the two can
    // be compared by sight.
    for (QToolButton *b : {BtnPassC, BtnPassCC}) {
        connect(b, &QToolButton::pressed, this, [this] { MostrarSenha(true); });
        connect(b, &QToolButton::released, this, [this] { MostrarSenha(false); });
    }
    connect(BtnChaveC, &QPushButton::clicked, this, &TPaginaCadastro::BtnChaveCClick);
    connect(BtnConcluir, &QPushButton::clicked, this, &TPaginaCadastro::BtnConcluirClick);
    connect(Button1, &QPushButton::clicked, this, &TPaginaCadastro::ActLogin);
    // Run once on the empty form so the disabled key button already has its tooltip. It reads the
    // fields, so it must come after they are built.
    PodeCadasrar();
}

void TPaginaCadastro::keyPressEvent(QKeyEvent *ev)
{
    // Esc leaves the page as "Voltar ao Login" does.
    if (ev->key() == Qt::Key_Escape) {
        // Returning without calling the base class consumes the key, so Esc is not also handled by
        // a parent widget.
        emit ActLogin();
        return;
    }
    QWidget::keyPressEvent(ev);
}

bool TPaginaCadastro::eventFilter(QObject *obj, QEvent *ev)
{
    // Leaving a field for the back button leaves the page: checking the field then would
    // raise an alert that swallows the click.
    if (ev->type() == QEvent::FocusOut && QApplication::focusWidget() != Button1) {
        // Leaving the key field repeats the phone check; the key itself is not judged here, and
        // BtnConcluirClick only asks that it is not blank. The partner is optional, so leaving its
        // list just refreshes the key button.
        if (obj == EdtNomeC)
            EdtNomeCExit();
        else if (obj == EdtEmailC)
            EdtEmailCExit();
        else if (obj == EdtSenhaC)
            EdtSenhaCExit();
        else if (obj == EdtSenhaCC)
            EdtSenhaCCExit();
        else if (obj == EdtFoneC || obj == EdtChave)
            EdtFoneCExit();
        else if (obj == CmbParceiro)
            PodeCadasrar();
    }
    // The event is passed on, not swallowed: the field still has to process its own loss of focus.
    return QWidget::eventFilter(obj, ev);
}

void TPaginaCadastro::MostrarSenha(bool mostrar)
{
    const auto modo = mostrar ? QLineEdit::Normal : QLineEdit::Password;
    EdtSenhaC->setEchoMode(modo);
    EdtSenhaCC->setEchoMode(modo);
    for (QToolButton *b : {BtnPassC, BtnPassCC})
        Temas::Olho(b, mostrar);
}

void TPaginaCadastro::BtnCadastroClick()
{
    Uteis::Trace(QStringLiteral("TFrmLogin.BtnCadastroClick"));
    // Emptied first, so that opening the page a second time does not list the partners twice.
    CmbParceiro->clear();
    ContaServidor::Tentar([this] {
        Uteis::RecordReader r(ContaServidor::Parceiros());
        // Rows keep the server's order, and the first one matters: BtnConcluirClick treats index 0
        // as no partner chosen.
        while (r.next())
            CmbParceiro->addItem(r.value(u"PARCEIRO"));
    });
    emit ActCadastro();
    Uteis::Trace(QStringLiteral("TFrmLogin.LbCadastroClick_End"));
}

void TPaginaCadastro::EdtNomeCExit()
{
    Uteis::Trace(QStringLiteral("TFrmLogin.EdtNomeCExit"));
    // Counted without outer spaces: " A " is one character and fails, "Jo" passes. PodeCadasrar
    // asks only for a name that is not blank, so this rule acts through the field's mark.
    if (EdtNomeC->text().trimmed().size() < 2)
        ContaServidor::Reprovar(EdtNomeC, QStringLiteral("O Nome deve ter no mínimo 2 caracteres!"));
    else
        ContaServidor::Aprovar(EdtNomeC, QStringLiteral("EditWin"));
    PodeCadasrar();
    Uteis::Trace(QStringLiteral("TFrmLogin.EdtNomeCExit_End"));
}

void TPaginaCadastro::EdtEmailCExit()
{
    Uteis::Trace(QStringLiteral("TFrmLogin.EdtEmailCExit"));
    // Whether the address is taken is the server's answer when the key is asked for:
    // a look-up here would let anyone list the accounts.
    ContaServidor::ChecarEmail(EdtEmailC, QStringLiteral("EdtWin"));
    PodeCadasrar();
    Uteis::Trace(QStringLiteral("TFrmLogin.EdtEmailCExit_End"));
}

void TPaginaCadastro::EdtSenhaCExit()
{
    Uteis::Trace(QStringLiteral("TFrmLogin.EdtSenhaCExit"));
    // An empty reason means the password is accepted; otherwise the reason is what the mark
    // carries.
    const QString motivo = ContaServidor::MotivoSenha(EdtSenhaC->text());
    if (motivo.isEmpty())
        ContaServidor::Aprovar(EdtSenhaC, QStringLiteral("EditWin"));
    else
        ContaServidor::Reprovar(EdtSenhaC, motivo);
    // A confirmation typed first is checked again against the changed password.
    if (!EdtSenhaCC->text().isEmpty())
        EdtSenhaCCExit();
    PodeCadasrar();
    Uteis::Trace(QStringLiteral("TFrmLogin.EdtSenhaCExit_End"));
}

void TPaginaCadastro::EdtSenhaCCExit()
{
    Uteis::Trace(QStringLiteral("TFrmLogin.EdtSenhaCCExit"));
    // Nothing is approved on a mismatch. PodeCadasrar does not look at the confirmation, so the
    // key can be requested before it is typed; BtnConcluirClick does include this field in its
    // check.
    if (ContaServidor::SenhasConferem(EdtSenhaC, EdtSenhaCC))
        ContaServidor::Aprovar(EdtSenhaCC, QStringLiteral("EditWin"));
    PodeCadasrar();
    Uteis::Trace(QStringLiteral("TFrmLogin.EdtSenhaCCExit_End"));
}

void TPaginaCadastro::EdtFoneCExit()
{
    Uteis::Trace(QStringLiteral("TFrmLogin.EdtFoneCExit"));
    // The reason is worked out on the text as typed, and only then is the field rewritten by the
    // mask. PodeCadasrar comes last because it measures the length of the masked text.
    const QString motivo = ContaServidor::MotivoFone(EdtFoneC->text());
    if (motivo.isEmpty())
        ContaServidor::Aprovar(EdtFoneC, QStringLiteral("EditWin"));
    else
        ContaServidor::Reprovar(EdtFoneC, motivo);
    EdtFoneC->setText(Uteis::PhoneMask(EdtFoneC->text()));
    PodeCadasrar();
    Uteis::Trace(QStringLiteral("TFrmLogin.EdtFoneCExit_End"));
}

void TPaginaCadastro::Checar()
{
    // Follows the order of the fields on the page. Each call also refreshes the key button, so the
    // last one leaves it matching the present contents.
    EdtNomeCExit();
    EdtEmailCExit();
    EdtSenhaCExit();
    EdtSenhaCCExit();
    EdtFoneCExit();
}

bool TPaginaCadastro::PodeCadasrar()
{
    Uteis::Trace(QStringLiteral("TFrmLogin.PodeCadasrar"));
    // The tooltip of the disabled button names what is still missing.
    QStringList falta;
    if (EdtNomeC->text().trimmed().isEmpty())
        falta << QStringLiteral("o nome");
    // ValidateEmail answers with an empty string when the address is valid, so any text in the
    // result counts as missing.
    if (!Uteis::ValidateEmail(EdtEmailC->text().toLower()).isEmpty())
        falta << QStringLiteral("um e-mail válido");
    if (ContaServidor::ProblemaSenha(EdtSenhaC->text()) != 0)
        falta << QStringLiteral("uma senha com letra, número e caracter especial");
    // Counts every character in the field, not just digits: 9 are too few, 10 are enough.
    if (EdtFoneC->text().size() <= 9)
        falta << QStringLiteral("o DDD e Celular completo");
    const bool pode = falta.isEmpty();
    BtnChaveC->setEnabled(pode);
    // The missing items are joined into one sentence: without name and phone it reads "Preencha o
    // nome, o DDD e Celular completo."
    BtnChaveC->setToolTip(pode ? QStringLiteral("Envia a chave de validação para o e-mail informado")
                               : QStringLiteral("Preencha ") + falta.join(QStringLiteral(", ")) + QLatin1Char('.'));
    return pode;
}

void TPaginaCadastro::EmailJaCadastrado(const QString &mensagem)
{
    // The sequence relies on a direct connection, Qt's default within one thread: the slot
    // finishes inside the emit, while the address is still in the field.
    ContaServidor::Alerta(mensagem);
    // The recovery page takes the address before the field is emptied.
    emit ActEsqueci();
    EdtEmailC->clear();
}

void TPaginaCadastro::BtnChaveCClick()
{
    Uteis::Trace(QStringLiteral("TFrmLogin.BtnChaveCClick"));
    Checar();
    // The confirmation field is left out of this list, as the key does not depend on it.
    if (Campos::Conferir({EdtNomeC, EdtEmailC, EdtSenhaC, EdtFoneC}) && PodeCadasrar()) {
        // Trimmed and lowercased exactly as in BtnConcluirClick, so both requests name the account
        // by the same spelling.
        const QString email = EdtEmailC->text().trimmed().toLower();
        try {
            const QString resposta = ContaServidor::CadastroChave(email);
            // Reached only if the server call did not throw. After a failed request the earlier
            // value stays, so a key already sent can still be used.
            vEmailChave = email;
            ContaServidor::Sucesso(resposta);
        } catch (const EServidor &e) {
            if (e.status() == 409)
                EmailJaCadastrado(e.mensagem());
            else
                ContaServidor::Relatar(e);
        }
    }
    Uteis::Trace(QStringLiteral("TFrmLogin.BtnChaveCClick_End"));
}

void TPaginaCadastro::BtnConcluirClick()
{
    Uteis::Trace(QStringLiteral("TFrmLogin.BtnConcluirClick"));
    // The destructor writes the closing trace on whichever return is taken, so the early exits
    // need no trace of their own.
    struct Fim {
        ~Fim() { Uteis::Trace(QStringLiteral("TFrmLogin.BtnConcluirClick_End")); }
    } fim;
    // Only tells whether a key was sent during this run; the address submitted below is read from
    // the field again.
    if (vEmailChave.isEmpty()) {
        ContaServidor::Alerta(QStringLiteral("Preencha os campos e Clique em enviar a Chave por email!"));
        return;
    }
    if (EdtChave->text().trimmed().isEmpty()) {
        ContaServidor::Alerta(QStringLiteral("Digite a chave enviada por e-mail no campo acima"));
        return;
    }
    Checar();
    if (!Campos::Conferir({EdtNomeC, EdtEmailC, EdtSenhaC, EdtSenhaCC, EdtFoneC}) || !PodeCadasrar())
        return;
    const QString email = EdtEmailC->text().trimmed().toLower();
    // Index -1 (empty list) and index 0 both give an empty partner; from 1 on the chosen text is
    // sent.
    const QString parceiro = CmbParceiro->currentIndex() > 0 ? CmbParceiro->currentText() : QString();
    // Values are matched to TCadastro's members by position, and most are strings, so two swapped
    // ones would still compile. The key is normalized, " ab12 " becoming "AB12", while the
    // passwords go exactly as typed.
    const ContaServidor::TCadastro c{email,           EdtChave->text().trimmed().toUpper(),
                                     EdtNomeC->text(), EdtSenhaC->text(),
                                     EdtSenhaCC->text(), EdtFoneC->text(),
                                     ChkFone->isChecked(), parceiro};
    try {
        ContaServidor::CadastroConcluir(c);
    } catch (const EServidor &e) {
        if (e.status() == 409)
            EmailJaCadastrado(e.mensagem());
        else
            ContaServidor::Relatar(e);
        // Leaves without emitting Cadastrado, so no sign-in is attempted for an account that was
        // not created.
        return;
    }
    // Placed after the try block, so an EServidor thrown while a listener signs in is not mistaken
    // for a failed registration. The address goes out normalized, as the account was created with
    // it.
    emit Cadastrado(email, EdtSenhaC->text());
}
