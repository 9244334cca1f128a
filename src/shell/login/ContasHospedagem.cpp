/*
 * Puts the registration and recovery pages into their tabs of the sign-in form and joins pages and
 * form by signals. A page asks for a tab change or reports a finished registration or reset, and
 * the form answers by switching tabs and filling its own fields. The page pointers are returned,
 * but the tabs own the pages.
 */
#include "ContasHospedagem.h"

#include "FrmLogin.h"
#include "PaginaCadastro.h"
#include "PaginaRecupera.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace Shell {

namespace {

// Layout and page are both children of the tab and die with it. The tab must have no layout yet,
// because Qt refuses a second one.
template <class T>
T *Dentro(QWidget *aba)
{
    auto *l = new QVBoxLayout(aba);
    l->setContentsMargins(40, 28, 40, 20);
    auto *p = new T(aba);
    l->addWidget(p);
    return p;
}

}

TPaginasLogin HospedarContasLogin(TFrmLogin *f)
{
    TPaginasLogin p;
    p.cadastro = Dentro<TPaginaCadastro>(f->TabCadastro);
    p.recupera = Dentro<TPaginaRecupera>(f->TabEsqueci);
    TPaginaCadastro *c = p.cadastro;
    TPaginaRecupera *r = p.recupera;

    QObject::connect(f->BtnCadastro, &QPushButton::clicked, c, &TPaginaCadastro::BtnCadastroClick);
    QObject::connect(r, &TPaginaRecupera::Cadastrar, c, &TPaginaCadastro::BtnCadastroClick);
    QObject::connect(c, &TPaginaCadastro::ActCadastro, f, &TFrmLogin::ActCadastro);
    QObject::connect(c, &TPaginaCadastro::ActEsqueci, f, [f, c, r] {
        r->EdtEmailE->setText(c->EdtEmailC->text());
        f->ActEsqueci();
    });
    QObject::connect(c, &TPaginaCadastro::ActLogin, f, &TFrmLogin::ActLogin);
    QObject::connect(r, &TPaginaRecupera::ActLogin, f, &TFrmLogin::ActLogin);
    // The new account signs in at once, as from the sign-in page.
    QObject::connect(c, &TPaginaCadastro::Cadastrado, f, [f](const QString &email, const QString &senha) {
        f->EdtEmail->setText(email);
        f->EdtSenha->setText(senha);
        f->ActLogin();
        // Comes last because it reads the two fields filled above.
        f->BtnEntrarClick();
    });
    QObject::connect(r, &TPaginaRecupera::SenhaRedefinida, f, [f](const QString &email) {
        f->EdtEmail->setText(email);
        f->EdtSenha->clear();
        f->ActLogin();
        f->EdtSenha->setFocus();
    });
    return p;
}

}
